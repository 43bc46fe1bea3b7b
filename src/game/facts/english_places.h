// Where each engine's English releases keep every table. The searches look
// there first, and by the tables' shapes wherever a release or hack keeps
// them elsewhere.

#ifndef TAVIRN_GAME_FACTS_ENGLISH_PLACES_H_
#define TAVIRN_GAME_FACTS_ENGLISH_PLACES_H_

#include <array>
#include <cstdint>

#include "game/facts/engine.h"

namespace tavirn {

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

inline constexpr EnglishPlaces kGoldSilverPlaces{.engine = Engine::kGoldSilver,
                                                 .scripts = {0x1800C6, 0x180108, 0x180144},
                                                 .trainer_classes = 0x3993E,
                                                 .evolutions = 0x427BD,
                                                 .names = 0x1B0B74,
                                                 .pictures = 0x48000,
                                                 .unown_pictures = 0x7C000,
                                                 .base_stats = 0x51B0B,
                                                 .palettes = 0xAD3D,
                                                 .bank_fix = 0x51878,
                                                 .egg_code = 0x517C2};
inline constexpr EnglishPlaces kCrystalPlaces{.engine = Engine::kCrystal,
                                              .scripts = {0x078C73, 0x078CB5, 0x078CF1},
                                              .trainer_classes = 0x39999,
                                              .evolutions = 0x425B1,
                                              .names = 0x53384,
                                              .pictures = 0x120000,
                                              .unown_pictures = 0x124000,
                                              .base_stats = 0x51424,
                                              .palettes = 0xA8CE,
                                              .bank_fix = 0x511D4,
                                              .egg_code = 0};

// Polished Crystal 3.2's English release; its pictures and palettes are
// drawn otherwise, and its table of Unown's pictures and its bank fix it has
// not.
inline constexpr EnglishPlaces kPolishedPlaces{.engine = Engine::kPolishedCrystal,
                                               .scripts = {0x0A48D0, 0x0A4929, 0x0A497D},
                                               .trainer_classes = 0x1C24F,
                                               .evolutions = 0x186DA,
                                               .names = 0xD8BA0,
                                               .pictures = 0x120000,
                                               .unown_pictures = 0,
                                               .base_stats = 0x20856,
                                               .palettes = 0xAAD7,
                                               .bank_fix = 0,
                                               .egg_code = 0};
// Its Spanish and German translations keep the same lab further on.
inline constexpr std::array<std::array<std::uint64_t, 3>, 2> kPolishedTranslatedScripts{{
    {0x0A4930, 0x0A4989, 0x0A49DD},
    {0x0A4A36, 0x0A4A8F, 0x0A4AE3},
}};

constexpr const EnglishPlaces& EnglishPlacesOf(Engine engine) {
  return OfEngine(engine, kGoldSilverPlaces, kCrystalPlaces, kPolishedPlaces);
}

}  // namespace tavirn

#endif  // TAVIRN_GAME_FACTS_ENGLISH_PLACES_H_
