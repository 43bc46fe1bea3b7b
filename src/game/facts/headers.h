// The headers of the releases: the titles of Gold, Silver and Crystal, the
// region letter that ends each game code, and the headers of the releases
// whose scripts only their own engine reads.

#ifndef TAVIRN_GAME_FACTS_HEADERS_H_
#define TAVIRN_GAME_FACTS_HEADERS_H_

#include <cstdint>

#include "image/cartridge_header.h"

namespace tavirn {

inline constexpr char kGoldTitle[] = "POKEMON_GLD";
inline constexpr char kSilverTitle[] = "POKEMON_SLV";
inline constexpr char kCrystalTitle[] = "PM_CRYSTAL";

enum class Game { kNone, kGold, kSilver, kCrystal };

// The game a header's title names.
inline Game GameOf(const CartridgeHeader& header) {
  if (header.title == kGoldTitle) return Game::kGold;
  if (header.title == kSilverTitle) return Game::kSilver;
  if (header.title == kCrystalTitle) return Game::kCrystal;
  return Game::kNone;
}

// The region letter that ends the game code, 0 where the header has no code.
inline char RegionOf(const CartridgeHeader& header) {
  return header.code.size() == kGameCodeLength ? header.code.back() : '\0';
}

// Polished Crystal 3.2's header: its title and maker, its colour and Super
// Game Boy flags, and its version byte; older releases differ in the last
// and keep their tables in other formats.
inline constexpr char kPolishedTitle[] = "PKPCRYSTAL";
inline constexpr char kPolishedMaker[] = "PKPC";
inline constexpr std::uint8_t kPolishedColourFlag = 0x80;
inline constexpr std::uint8_t kPolishedSuperFlag = 0x03;
inline constexpr std::uint8_t kPolishedVersion = 0x32;

// True for a header of Polished Crystal 3.2, whose scripts only its own
// engine reads.
inline bool IsPolishedCrystal(const CartridgeHeader& header) {
  return header.title == kPolishedTitle && header.code == kPolishedMaker &&
         header.colour_flag == kPolishedColourFlag && header.super_flag == kPolishedSuperFlag &&
         header.version == kPolishedVersion;
}

// True for a header of the Japanese Gold or Silver, which name things in
// kana.
inline bool IsJapaneseGoldOrSilver(const CartridgeHeader& header) {
  return (header.title == kGoldTitle && header.code == "AAUJ") ||
         (header.title == kSilverTitle && header.code == "AAXJ");
}

}  // namespace tavirn

#endif  // TAVIRN_GAME_FACTS_HEADERS_H_
