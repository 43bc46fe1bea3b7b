// Synthetic game images for tests: a temporary folder that removes itself,
// and files of a chosen size filled with a pattern, with the starter bytes
// set where a test needs them. No real game image is ever used.

#ifndef TAVIRN_TESTS_SUPPORT_TEMP_IMAGE_H_
#define TAVIRN_TESTS_SUPPORT_TEMP_IMAGE_H_

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "starter/slot_table.h"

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

// Sets the species and level bytes of the three slots.
void SetStarters(Bytes& bytes, const std::array<StarterSlot, kSlotCount>& slots);

// Writes a cartridge title (zero-padded to 11 bytes) and a 4-byte game code.
void SetHeader(Bytes& bytes, const std::string& title, const std::string& code);

// Lays out the three lab scripts as English Gold and Silver have them, each
// naming its species in all four places and handing it over at `level`.
void SetLabScripts(Bytes& bytes, const std::array<StarterSlot, kSlotCount>& slots);

// A minimum-size English Gold image with consistent lab scripts.
Bytes GoldImageBytes(const std::array<StarterSlot, kSlotCount>& slots);

Bytes ReadFile(const std::string& path);
void WriteFile(const std::string& path, const Bytes& bytes);

// A minimum-size image with the given starters; returns its bytes.
Bytes WriteImage(const std::string& path, const std::array<StarterSlot, kSlotCount>& slots);

// True when the process can ignore file permissions, so tests of
// permission refusals cannot show anything.
bool RunningAsRoot();

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_SUPPORT_TEMP_IMAGE_H_
