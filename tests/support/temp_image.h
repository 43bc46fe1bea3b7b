// Synthetic game images for tests: a temporary folder that removes itself,
// and files of a chosen size filled with a pattern, with the starter bytes
// set where a test needs them. No real game image is ever used.

#ifndef TAVIRN_TESTS_SUPPORT_TEMP_IMAGE_H_
#define TAVIRN_TESTS_SUPPORT_TEMP_IMAGE_H_

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "edit/field_text.h"
#include "game/facts/slots.h"
#include "support/lab_listing.h"

namespace tavirn::test {

using Bytes = std::vector<std::uint8_t>;

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// `size` bytes of a pattern that differs from its neighbours, so a byte
// written in the wrong place shows up in a whole-file comparison.
Bytes PatternBytes(std::size_t size);

// The bytes of a listing such as "00 84 8b 8c", as the shared listings
// write them.
Bytes HexBytes(const std::string& listing);

// The size of a Gold, Silver or Crystal image.
inline constexpr std::size_t kImageSize = 2 * 1024 * 1024;

// Where the English releases keep the three pick-up scripts.
inline constexpr std::array<std::uint64_t, kSlotCount> kGoldSilverScripts{0x1800C6, 0x180108,
                                                                          0x180144};
inline constexpr std::array<std::uint64_t, kSlotCount> kCrystalScripts{0x078C73, 0x078CB5,
                                                                       0x078CF1};

// The starters the English releases hand over: Cyndaquil, Totodile and
// Chikorita, each at level 5.
inline constexpr std::array<StarterSlot, kSlotCount> kShippedStarters{
    {{0x9B, 5}, {0x9E, 5}, {0x98, 5}}};

// Sets the species, level and held item bytes of the three slots at the
// slot table's places, each after the givepoke command's byte, with no
// scripts around them: the item the slot gives, or a Berry, as the games
// hand theirs over.
void SetStarters(Bytes& bytes, const std::array<StarterSlot, kSlotCount>& slots);

// Writes a cartridge title (zero-padded to 11 bytes) and a 4-byte game code.
void SetHeader(Bytes& bytes, const std::string& title, const std::string& code,
               std::uint8_t version = 0);

// Full-size English images with their lab, byte for byte as the listing
// has it but for the starters, where those releases keep it.
Bytes GoldImageBytes(const std::array<StarterSlot, kSlotCount>& slots);
Bytes CrystalImageBytes(const std::array<StarterSlot, kSlotCount>& slots);

// The 16-bit sum of every byte but the two of the global checksum at
// 0x14E, and the checksum as stored there.
// A two-byte little-endian number, as the game's pointers are.
void PutWord(Bytes& bytes, std::uint64_t at, std::uint16_t word);
// `what` over the bytes from `at` on.
void PutBytes(Bytes& bytes, std::uint64_t at, const Bytes& what);
std::uint16_t WordOf(const Bytes& bytes, std::uint64_t at);

std::uint16_t GlobalChecksum(const Bytes& bytes);
std::uint16_t StoredChecksum(const Bytes& bytes);

// `after` with its stored checksum as far from the true sum as `before`'s
// was: what a save that changed `before` into `after` must store. Worked
// out from whole sums, not from the bytes changed.
Bytes WithChecksumMoved(const Bytes& before, Bytes after);

// Stores the right checksum.
void SetChecksum(Bytes& bytes);

// The offsets where `after` differs from `before`, which must be as long.
std::vector<std::size_t> ChangedOffsets(const Bytes& before, const Bytes& after);
// The same but for the checksum's two bytes, which a save moves with any
// change.
std::set<std::uint64_t> ChangedBesidesChecksum(const Bytes& before, const Bytes& after);

Bytes ReadFile(const std::string& path);
void WriteFile(const std::string& path, const Bytes& bytes);

// `texts` with each slot holding `item`, as a load reads the texts of an
// image whose hand-overs all give it: a Berry, "AD", in the releases, an
// Oran Berry, "44", in Polished Crystal.
StarterTexts Holding(StarterTexts texts, const std::string& item = "AD");

// An English Gold image with the given starters; returns its bytes.
Bytes WriteImage(const std::string& path, const std::array<StarterSlot, kSlotCount>& slots);

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_SUPPORT_TEMP_IMAGE_H_
