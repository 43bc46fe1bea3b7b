#include "support/temp_image.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "starter/cartridge_header.h"
#include "starter/lab_scripts.h"

namespace tavirn::test {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tavirn-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // Restore write permission first so read-only fixtures can be removed.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
  }
  std::filesystem::remove_all(path_, ignored);
}

Bytes PatternBytes(std::size_t size) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i)
    bytes[i] = static_cast<std::uint8_t>((i * 7 + i / 251) & 0xFF);
  return bytes;
}

void SetStarters(Bytes& bytes, const std::array<StarterSlot, kSlotCount>& slots) {
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    bytes.at(SlotTable[i].species_offset) = slots[i].species;
    bytes.at(SlotTable[i].level_offset) = slots[i].level;
  }
}

void SetHeader(Bytes& bytes, const std::string& title, const std::string& code) {
  std::string padded = title;
  padded.resize(kTitleLength, '\0');
  std::copy(padded.begin(), padded.end(), bytes.begin() + kTitleOffset);
  std::copy(code.begin(), code.end(), bytes.begin() + kGameCodeOffset);
}

void SetLabScripts(Bytes& bytes, const std::array<StarterSlot, kSlotCount>& slots) {
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    std::uint8_t* script = bytes.data() + kLabScriptOffsets[i];
    std::uint8_t species = slots[i].species;
    script[kPictureCommand] = 0x55;
    script[kPictureCommand + 1] = species;
    script[kCryCommand] = 0x83;
    script[kCryCommand + 1] = species;
    script[kCryCommand + 2] = 0x00;
    script[kNameCommand] = 0x40;
    script[kNameCommand + 1] = species;
    script[kGiveCommand] = 0x2D;
    script[kGiveCommand + 1] = species;
    script[kGiveCommand + 2] = slots[i].level;
  }
}

Bytes GoldImageBytes(const std::array<StarterSlot, kSlotCount>& slots) {
  Bytes bytes = PatternBytes(kMinImageSize);
  SetHeader(bytes, "POKEMON_GLD", "AAUE");
  SetLabScripts(bytes, slots);
  return bytes;
}

Bytes ReadFile(const std::string& path) {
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
  Bytes bytes = PatternBytes(kMinImageSize);
  SetStarters(bytes, slots);
  WriteFile(path, bytes);
  return bytes;
}

bool RunningAsRoot() { return ::geteuid() == 0; }

}  // namespace tavirn::test
