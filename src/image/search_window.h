// The part of an image that searches look at, read from the file once, when
// the first search needs it, and shared by every search of one load, with
// what one pass over it finds for them.

#ifndef TAVIRN_IMAGE_SEARCH_WINDOW_H_
#define TAVIRN_IMAGE_SEARCH_WINDOW_H_

#include <cstdint>
#include <forward_list>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "image/image_file.h"
#include "scan/byte_bits.h"
#include "scan/byte_pairs.h"

namespace tavirn {

// Searches look at no more than this much of an image: the largest
// cartridge. A larger file is no game image, and reading it all would only
// make a mistaken choice slow.
inline constexpr std::uint64_t kSearchLimit = std::uint64_t{8} << 20;

class SearchWindow {
 public:
  explicit SearchWindow(const ImageFile& image) : image_(image) {}

  SearchWindow(const SearchWindow&) = delete;
  SearchWindow& operator=(const SearchWindow&) = delete;

  // The image's bytes from offset 0 up to its end or kSearchLimit, whichever
  // comes first. Throws FileError when the file cannot be read.
  std::span<const std::uint8_t> Bytes();

  // The bits of Bytes() in [low, high], made the first time a search asks,
  // or with the pairs where expected, and shared by every search after it.
  const ByteBits& Bits(std::uint8_t low, std::uint8_t high);

  // Pairs and ranges the load's searches will ask Pairs and Bits for, so
  // that the first ask for a pair finds them all in one pass, and makes
  // the bits of the ranges too where that pass makes them on the way
  // (PairPassMakesBits).
  void ExpectPairs(std::span<const BytePair> pairs);
  void ExpectBits(std::uint8_t low, std::uint8_t high);
  // The places of `pair` in Bytes(), found the first time a search asks,
  // together with the pairs and bits expected and not yet made.
  const PlaceWords& Pairs(const BytePair& pair);

 private:
  using Range = std::pair<std::uint8_t, std::uint8_t>;
  // Finds `pair`, with the pairs expected and not yet found, in one pass
  // that makes the bits expected too where it can.
  void FindPairs(const BytePair& pair);
  const PlaceWords* KnownPairs(const BytePair& pair) const;

  const ImageFile& image_;
  // Not cleared before the read fills it: that would cost as much again.
  std::unique_ptr<std::uint8_t[]> bytes_;
  std::size_t size_ = 0;
  std::map<Range, ByteBits> bits_;
  std::vector<BytePair> expected_;
  std::vector<Range> expected_bits_;
  // Few, each found once; a list, so that a search may hold one while
  // another is added.
  std::forward_list<std::pair<BytePair, PlaceWords>> pairs_;
};

}  // namespace tavirn

#endif  // TAVIRN_IMAGE_SEARCH_WINDOW_H_
