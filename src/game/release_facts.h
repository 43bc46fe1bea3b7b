// What Tavirn knows of the games, in one place: the two engines, Gold and
// Silver's and Crystal's, the counts and sizes of their tables, their map
// script commands, and where each engine's English releases keep every
// table. The searches use these places first,
// and the shapes wherever a release or hack keeps the tables elsewhere.

#ifndef TAVIRN_GAME_RELEASE_FACTS_H_
#define TAVIRN_GAME_RELEASE_FACTS_H_

#include <array>
#include <cstddef>
#include <cstdint>

namespace tavirn {

// The two engines. Gold and Silver share one, with the same places in both
// English releases; Crystal 1.0 and 1.1 share the other.
enum class Engine { kGoldSilver, kCrystal };

// Species 1 to 251 are creatures; FD is the egg, C9 Unown, whose pictures
// are kept apart; 0, FC, FE and FF name none.
inline constexpr std::uint8_t kSpeciesCount = 251;
inline constexpr std::uint8_t kEgg = 0xFD;
inline constexpr std::uint8_t kUnown = 0xC9;

// The base stats: 0x20 bytes a species, the picture's size at 0x11. The
// egg has none; its picture is always 5 by 5 tiles.
inline constexpr std::size_t kBaseStatsEntry = 0x20;
inline constexpr std::size_t kBaseSize = 0x11;
inline constexpr int kEggSide = 5;

// The picture pointers: six bytes an entry, front and back; Unown's own
// table has a letter each; the palettes eight bytes a species, species 0
// first.
inline constexpr std::size_t kPointerEntry = 6;
inline constexpr std::size_t kUnownLetters = 26;
inline constexpr std::size_t kPaletteEntries = 256;
inline constexpr std::size_t kPaletteEntry = 8;

// The bank fix a picture pointer's stored bank goes through. Gold and
// Silver: (stored, real) pairs ending in FF, at most 16 of them; Crystal:
// the real bank of each stored one from 12 on, 24 of them. The English
// releases' own, which a search looks for.
inline constexpr std::size_t kMostBankPairs = 16;
inline constexpr std::uint8_t kCrystalFirstStored = 0x12;
inline constexpr std::size_t kCrystalBankCount = 24;
inline constexpr std::array<std::uint8_t, 7> kGoldSilverBankFix{0x13, 0x1F, 0x14, 0x20,
                                                                0x1F, 0x2E, 0xFF};
inline constexpr std::uint8_t kCrystalFirstRealBank = 0x48;

// The game's buffers for a decompressed picture.
inline constexpr std::size_t kGoldSilverPictureBuffer = 7 * 7 * 16;
inline constexpr std::size_t kCrystalPictureBuffer = 2048;

// Bulbasaur's colours, which the English Gold, Silver and Crystal releases
// all give it.
inline constexpr std::array<std::uint8_t, 4> kBulbasaurColours{0xEC, 0x2F, 0x5F, 0x19};

// The species names: ten bytes a species.
inline constexpr std::size_t kNameLength = 10;

// The rival meets the player seven times, with three parties for each, one
// for each ball the player may take.
inline constexpr std::size_t kRivalParties = 21;
inline constexpr std::size_t kRivalBattles = 7;
// His trainer classes, and how many parties each holds.
struct RivalClass {
  std::size_t number;
  std::size_t parties;
};
inline constexpr RivalClass kEarlyRival{9, 15};
inline constexpr RivalClass kLateRival{42, 6};

// Map scripts as each engine's interpreter reads them: how many bytes
// follow each command's number (givepoke: four more when its trainer byte
// is not 0), and the numbers of the commands a reading of the lab's
// scripts needs to know. The numbers of Crystal and of Gold and Silver
// differ from command 0x52 on.
inline constexpr std::array<std::uint8_t, 170> kCrystalCommandLengths{{
    2, 3, 2, 2, 3, 2, 3, 3, 2, 2, 3, 3, 2, 2, 3, 2, 2, 2, 3, 0, 1, 1, 1, 1, 0, 2, 2, 3, 1,
    1, 2, 2, 2, 1, 4, 4, 4, 2, 2, 2, 1, 1, 1, 1, 1, 4, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0, 2,
    3, 2, 4, 2, 1, 1, 2, 2, 1, 3, 3, 0, 0, 0, 1, 0, 1, 3, 2, 2, 0, 2, 0, 2, 3, 2, 0, 0, 1,
    0, 0, 0, 0, 0, 0, 2, 2, 0, 0, 1, 1, 1, 4, 0, 0, 0, 1, 3, 2, 0, 2, 2, 1, 1, 2, 0, 3, 1,
    1, 3, 2, 2, 1, 3, 3, 0, 0, 2, 1, 2, 0, 3, 0, 0, 2, 2, 0, 0, 0, 3, 1, 1, 1, 2, 0, 2, 0,
    0, 1, 0, 3, 2, 1, 1, 2, 0, 1, 1, 2, 0, 2, 2, 3, 0, 0, 5, 1, 2, 2, 3, 1, 0,
}};
inline constexpr std::array<std::uint8_t, 162> kGoldSilverCommandLengths{{
    2, 3, 2, 2, 3, 2, 3, 3, 2, 2, 3, 3, 2, 2, 3, 2, 2, 2, 3, 0, 1, 1, 1, 1, 0, 2, 2,
    3, 1, 1, 2, 2, 2, 1, 4, 4, 4, 2, 2, 2, 1, 1, 1, 1, 1, 4, 2, 2, 2, 2, 2, 2, 2, 2,
    2, 0, 0, 2, 3, 2, 4, 2, 1, 1, 2, 2, 1, 3, 3, 0, 0, 0, 1, 0, 1, 3, 2, 2, 0, 2, 0,
    2, 2, 0, 0, 1, 0, 0, 0, 0, 0, 0, 2, 2, 0, 0, 1, 1, 1, 4, 0, 0, 0, 1, 3, 2, 0, 2,
    2, 1, 1, 2, 0, 3, 1, 1, 3, 2, 2, 1, 3, 3, 0, 0, 2, 1, 2, 0, 3, 0, 0, 2, 2, 0, 0,
    0, 3, 1, 1, 1, 2, 0, 2, 0, 0, 1, 0, 3, 2, 1, 1, 2, 0, 1, 1, 2, 0, 2, 2, 0, 0, 5,
}};

struct ScriptCommands {
  std::uint8_t pokepic, cry, end, endcallback, reloadend, endall, jumptext, farjumptext,
      stopandsjump;
};
inline constexpr std::uint8_t kNoCommand = 0xFF;  // Gold and Silver have no farjumptext.
inline constexpr ScriptCommands kCrystalCommands{0x56, 0x84, 0x91, 0x90, 0x92,
                                                 0x93, 0x53, 0x52, 0x8F};
inline constexpr ScriptCommands kGoldSilverCommands{0x55, 0x83, 0x90,       0x8F, 0x91,
                                                    0x92, 0x52, kNoCommand, 0x8E};
// The same in both engines.
inline constexpr std::uint8_t kScall = 0x00, kFarscall = 0x01, kMemcall = 0x02, kSjump = 0x03,
                              kFarsjump = 0x04, kMemjump = 0x05, kIfequal = 0x06,
                              kIfnotequal = 0x07, kIffalse = 0x08, kIftrue = 0x09,
                              kIfgreater = 0x0A, kIfless = 0x0B, kJumpstd = 0x0C, kCallasm = 0x0E,
                              kMemcallasm = 0x10, kCheckevent = 0x31, kGivepoke = 0x2D,
                              kGetmonname = 0x40, kJumptextfaceplayer = 0x51;

// Where an engine's English releases keep each table, as file offsets.
struct EnglishPlaces {
  Engine engine;
  std::array<std::uint64_t, 3> scripts;  // The pick-up scripts, slot by slot.
  std::uint64_t trainer_classes;
  std::uint64_t evolutions;
  std::uint64_t names;
  std::uint64_t pictures;        // The picture pointers, species 1 first.
  std::uint64_t unown_pictures;  // Unown's, letter A first.
  std::uint64_t base_stats;
  std::uint64_t palettes;
  std::uint64_t bank_fix;
  std::uint64_t egg_code;  // Gold and Silver's code that loads the egg; 0 in Crystal.
};

inline constexpr EnglishPlaces kGoldSilverPlaces{Engine::kGoldSilver,
                                                 {0x1800C6, 0x180108, 0x180144},
                                                 0x3993E,
                                                 0x427BD,
                                                 0x1B0B74,
                                                 0x48000,
                                                 0x7C000,
                                                 0x51B0B,
                                                 0xAD3D,
                                                 0x51878,
                                                 0x517C2};
inline constexpr EnglishPlaces kCrystalPlaces{Engine::kCrystal,
                                              {0x078C73, 0x078CB5, 0x078CF1},
                                              0x39999,
                                              0x425B1,
                                              0x53384,
                                              0x120000,
                                              0x124000,
                                              0x51424,
                                              0xA8CE,
                                              0x511D4,
                                              0};

constexpr const EnglishPlaces& EnglishPlacesOf(Engine engine) {
  return engine == Engine::kCrystal ? kCrystalPlaces : kGoldSilverPlaces;
}

}  // namespace tavirn

#endif  // TAVIRN_GAME_RELEASE_FACTS_H_
