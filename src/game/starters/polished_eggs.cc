#include "game/starters/polished_eggs.h"

#include <algorithm>
#include <array>
#include <optional>

namespace tavirn {

namespace {

// The shape's bytes; kAny where a species stands, kForm where its form
// byte does: plain form and the egg bit, with the species' ninth bit where
// a save gave it one past a byte.
constexpr int kAny = -1, kForm = -2;
constexpr std::uint8_t kEggForm = 0x41, kNinthBit = 0x20;
constexpr std::array<int, kEggPlaceBytes> kShape{0x33, 0x1D,  0x00, 0xD3, 0x0A,  0x33, 0x1E, 0x00,
                                                 0xD3, 0x0A,  0x30, kAny, kForm, 0xD0, 0x08, 0x30,
                                                 kAny, kForm, 0xD0, 0x03, 0x30,  kAny, kForm};
constexpr std::array<std::size_t, 3> kSpeciesAt{11, 16, 21};
constexpr std::array<std::uint64_t, 6> kKnownPlaces{0x043C95, 0x08A5F9, 0x06F17E,
                                                    0x085EE1, 0x07B8A8, 0x042930};
constexpr std::size_t kMostPlaces = 4;

bool HasShape(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kEggPlaceBytes) return false;
  for (std::size_t i = 0; i < kEggPlaceBytes; ++i) {
    if (kShape[i] == kAny) continue;
    if (kShape[i] == kForm ? (bytes[i] & ~kNinthBit) != kEggForm : bytes[i] != kShape[i]) {
      return false;
    }
  }
  return true;
}

void Add(PolishedEggs& eggs, std::uint64_t at, std::span<const std::uint8_t> bytes) {
  for (std::size_t s : kSpeciesAt) eggs.species.push_back(at + s);
  eggs.held.push_back(
      {at, std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + kEggPlaceBytes)});
}

}  // namespace

PolishedEggs FindPolishedEggs(const ImageFile& image, std::span<const std::uint8_t> window) {
  PolishedEggs eggs;
  for (std::uint64_t place : kKnownPlaces) {
    const std::vector<std::uint8_t> bytes = image.ReadUpTo(place, kEggPlaceBytes);
    if (HasShape(bytes)) Add(eggs, place, bytes);
  }
  // Each release keeps two places.
  if (eggs.held.size() >= 2) return eggs;
  eggs = {};
  const std::uint8_t* const begin = window.data();
  const std::uint8_t* const end = begin + window.size();
  for (const std::uint8_t* at = begin; end - at >= static_cast<std::ptrdiff_t>(kEggPlaceBytes);) {
    at = std::find(at, end - (kEggPlaceBytes - 1), std::uint8_t{0x33});
    if (end - at < static_cast<std::ptrdiff_t>(kEggPlaceBytes)) break;
    const std::span<const std::uint8_t> here(at, kEggPlaceBytes);
    if (HasShape(here)) {
      if (eggs.held.size() == kMostPlaces) return {};  // Not the hack's few.
      Add(eggs, static_cast<std::uint64_t>(at - begin), here);
    }
    ++at;
  }
  return eggs;
}

}  // namespace tavirn
