/*
 * Reads the start of an image once and keeps what searches derive from it: the bits of byte ranges
 * and the places of byte pairs. What is expected beforehand only widens the next pass for pairs,
 * so it changes the cost of later asks and not their answers. References handed out stay valid as
 * more is added, because neither the map nor the list moves its elements.
 */
#include "image/search_window.h"

#include <algorithm>

namespace tavirn {

std::span<const std::uint8_t> SearchWindow::Bytes() {
  if (bytes_ == nullptr) {
    const auto size = static_cast<std::size_t>(std::min(image_.size(), kSearchLimit));
    // Left uninitialised, as make_unique_for_overwrite would, which not every
    // compiler the library is built with has.
    std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[size]);
    // Read into a local buffer first: if this throws, bytes_ is still null and the next call reads
    // again.
    image_.ReadAt(0, {bytes.get(), size});
    bytes_ = std::move(bytes);
    size_ = size;
  }
  return {bytes_.get(), size_};
}

const ByteBits& SearchWindow::Bits(std::uint8_t low, std::uint8_t high) {
  auto found = bits_.find({low, high});
  if (found == bits_.end()) found = bits_.try_emplace({low, high}, Bytes(), low, high).first;
  return found->second;
}

void SearchWindow::ExpectPairs(std::span<const BytePair> pairs) {
  expected_.insert(expected_.end(), pairs.begin(), pairs.end());
}

void SearchWindow::ExpectBits(std::uint8_t low, std::uint8_t high) {
  expected_bits_.push_back({low, high});
}

const PlaceWords* SearchWindow::KnownPairs(const BytePair& pair) const {
  for (const auto& [found, places] : pairs_) {
    if (found == pair) return &places;
  }
  return nullptr;
}

const PlaceWords& SearchWindow::Pairs(const BytePair& pair) {
  if (KnownPairs(pair) == nullptr) FindPairs(pair);
  return *KnownPairs(pair);
}

void SearchWindow::FindPairs(const BytePair& pair) {
  std::vector<BytePair> pairs{pair};
  // expected_ is never emptied, so pairs found by an earlier pass, and repeats within the list,
  // are skipped here.
  for (const BytePair& expected : expected_) {
    if (KnownPairs(expected) == nullptr &&
        std::find(pairs.begin(), pairs.end(), expected) == pairs.end()) {
      pairs.push_back(expected);
    }
  }
  // Elsewhere the bits expected wait to be asked for: a load may need none.
  std::vector<BitsOfRange> ranges;
  if (PairPassMakesBits()) {
    for (const Range& range : expected_bits_) {
      const bool listed = std::any_of(ranges.begin(), ranges.end(), [&](const BitsOfRange& r) {
        return r.low == range.first && r.high == range.second;
      });
      if (!listed && bits_.find(range) == bits_.end())
        ranges.push_back({range.first, range.second, {}, {}});
    }
  }
  std::vector<PlaceWords> places = FindPairPlaces(Bytes(), pairs, ranges);
  // places[i] belongs to pairs[i]. Adding at the front from the last to the first leaves the pair
  // asked for at the head, where KnownPairs looks first.
  for (std::size_t i = pairs.size(); i-- > 0;) pairs_.emplace_front(pairs[i], std::move(places[i]));
  for (BitsOfRange& made : ranges) bits_.try_emplace({made.low, made.high}, std::move(made.bits));
}

}  // namespace tavirn
