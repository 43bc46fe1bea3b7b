/*
 * Builds whole images in memory, moves them to and from files and compares them byte by byte. An
 * image starts as a fixed pattern over which the header and then the lab are laid. SetChecksum
 * sums the bytes as they stand, so it belongs after the last change a test makes.
 */
#include "support/temp_image.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "game/facts/engine.h"
#include "game/facts/items.h"
#include "game/facts/script_commands.h"
#include "image/cartridge_header.h"
#include "image/checksum.h"

namespace tavirn::test {

TempDir::TempDir() {
  // mkdtemp writes the chosen name over the six X's in place, so the pattern has to be a writable
  // string, and it holds the real path afterwards.
  std::string pattern = (std::filesystem::temp_directory_path() / "tavirn-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // Restore write permission first so read-only fixtures can be removed.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
    // Folders are given the permission too, since removing an entry needs write permission on the
    // folder that holds it.
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
  }
  std::filesystem::remove_all(path_, ignored);
}

Bytes HexBytes(const std::string& listing) {
  Bytes bytes;
  std::istringstream in(listing);
  // Splits at any whitespace, so a listing may run over several lines. A word that is no
  // hexadecimal number makes stoul throw.
  for (std::string byte; in >> byte;) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoul(byte, nullptr, 16)));
  }
  return bytes;
}

Bytes PatternBytes(std::size_t size) {
  Bytes bytes(size);
  // The quotient keeps the pattern from repeating every 256 bytes: offset 0 holds 0 and offset 256
  // holds 1, where i * 7 alone would give 0 for both.
  for (std::size_t i = 0; i < size; ++i)
    bytes[i] = static_cast<std::uint8_t>((i * 7 + i / 251) & 0xFF);
  return bytes;
}

StarterTexts Holding(StarterTexts texts, const std::string& item) {
  for (SlotTexts& slot : texts.slots) slot.item = item;
  return texts;
}

void SetStarters(Bytes& bytes, const std::array<StarterSlot, kSlotCount>& slots) {
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    // The command byte comes right before the species and the item right after the level; at()
    // throws if the image is too short for a slot.
    bytes.at(SlotTable[i].species_offset - 1) = kGoldSilverCommands.givepoke;
    bytes.at(SlotTable[i].species_offset) = slots[i].species;
    bytes.at(SlotTable[i].level_offset) = slots[i].level;
    bytes.at(SlotTable[i].level_offset + 1) = slots[i].item.value_or(kBerry);
  }
}

void SetHeader(Bytes& bytes, const std::string& title, const std::string& code,
               std::uint8_t version) {
  std::string padded = title;
  // This also cuts a longer title, so it cannot run past its field. The code is copied at whatever
  // length it has.
  padded.resize(kTitleLength, '\0');
  std::copy(padded.begin(), padded.end(), bytes.begin() + kTitleOffset);
  std::copy(code.begin(), code.end(), bytes.begin() + kGameCodeOffset);
  bytes.at(kVersionOffset) = version;
}

Bytes GoldImageBytes(const std::array<StarterSlot, kSlotCount>& slots) {
  Bytes bytes = PatternBytes(kImageSize);
  SetHeader(bytes, "POKEMON_GLD", "AAUE");
  PutLab(bytes, Engine::kGoldSilver, kGoldSilverScripts[0], slots);
  return bytes;
}

Bytes CrystalImageBytes(const std::array<StarterSlot, kSlotCount>& slots) {
  Bytes bytes = PatternBytes(kImageSize);
  SetHeader(bytes, "PM_CRYSTAL", "BYTE");
  PutLab(bytes, Engine::kCrystal, kCrystalScripts[0], slots);
  return bytes;
}

// Overwrites in place and never grows the image: `at` plus the length of `what` must stay within
// it, because std::copy checks no bounds, unlike the at() calls of PutWord.
void PutBytes(Bytes& bytes, std::uint64_t at, const Bytes& what) {
  std::copy(what.begin(), what.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

void PutWord(Bytes& bytes, std::uint64_t at, std::uint16_t word) {
  // Low byte first: 0x4C55 is stored as 55 4C.
  bytes.at(at) = static_cast<std::uint8_t>(word & 0xFF);
  bytes.at(at + 1) = static_cast<std::uint8_t>(word >> 8);
}

std::uint16_t WordOf(const Bytes& bytes, std::uint64_t at) {
  return static_cast<std::uint16_t>(bytes.at(at) | bytes.at(at + 1) << 8);
}

std::uint16_t GlobalChecksum(const Bytes& bytes) {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Leaving out the checksum's own bytes means that storing the sum does not change it. For a 2
    // MiB image the total is at most 534,773,760, which fits 32 bits; the cast then keeps the low
    // 16.
    if (i != 0x14E && i != 0x14F) sum += bytes[i];
  }
  return static_cast<std::uint16_t>(sum);
}

std::uint16_t StoredChecksum(const Bytes& bytes) {
  // The checksum is stored high byte first, the other way round from PutWord: 12 34 reads as
  // 0x1234.
  return static_cast<std::uint16_t>(bytes.at(0x14E) << 8 | bytes.at(0x14F));
}

Bytes WithChecksumMoved(const Bytes& before, Bytes after) {
  // With a true sum of 0x1000 stored as 0x1005, and a new sum of 0x1010, this gives 0x1015. The
  // cast wraps the result to 16 bits, so a negative difference works too.
  auto stored = static_cast<std::uint16_t>(StoredChecksum(before) + GlobalChecksum(after) -
                                           GlobalChecksum(before));
  after.at(0x14E) = static_cast<std::uint8_t>(stored >> 8);
  after.at(0x14F) = static_cast<std::uint8_t>(stored & 0xFF);
  return after;
}

void SetChecksum(Bytes& bytes) {
  std::uint16_t sum = GlobalChecksum(bytes);
  bytes.at(0x14E) = static_cast<std::uint8_t>(sum >> 8);
  bytes.at(0x14F) = static_cast<std::uint8_t>(sum & 0xFF);
}

std::vector<std::size_t> ChangedOffsets(const Bytes& before, const Bytes& after) {
  std::vector<std::size_t> changed;
  // Stops at the end of the shorter image, so a difference in length alone is not reported.
  for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
    if (before[i] != after[i]) changed.push_back(i);
  }
  return changed;
}

std::set<std::uint64_t> ChangedBesidesChecksum(const Bytes& before, const Bytes& after) {
  std::set<std::uint64_t> changed;
  for (std::size_t at : ChangedOffsets(before, after)) {
    if (at != kChecksumOffset && at != kChecksumOffset + 1) changed.insert(at);
  }
  return changed;
}

Bytes ReadFile(const std::string& path) {
  // Opened at its end so that tellg gives the size; the read then starts over from 0, and one that
  // comes up short fails the second check.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) throw std::runtime_error("cannot read " + path);
  Bytes bytes(static_cast<std::size_t>(in.tellg()));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!in) throw std::runtime_error("cannot read " + path);
  return bytes;
}

void WriteFile(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

Bytes WriteImage(const std::string& path, const std::array<StarterSlot, kSlotCount>& slots) {
  Bytes bytes = GoldImageBytes(slots);
  WriteFile(path, bytes);
  return bytes;
}

}  // namespace tavirn::test
