// How each engine numbers its species: which numbers a slot takes, which
// are creatures, and where Polished Crystal keeps the ninth bit.

#ifndef TAVIRN_GAME_FACTS_SPECIES_H_
#define TAVIRN_GAME_FACTS_SPECIES_H_

#include <cstdint>

#include "game/facts/engine.h"

namespace tavirn {

// A species number as an engine stores it: a byte in Gold, Silver and
// Crystal; in Polished Crystal a byte and, for numbers from 0x100 on, a bit
// of the form byte that always follows it.
using Species = std::uint16_t;

// Species 1 to 251 are creatures; FD is the egg, C9 Unown, whose pictures
// are kept apart; 0, FC, FE and FF name none. A hack may add one species
// before the egg's number.
inline constexpr std::uint8_t kSpeciesCount = 251;
inline constexpr std::uint8_t kEgg = 0xFD;
inline constexpr std::uint8_t kUnown = 0xC9;
inline constexpr Species kMostByteSpecies = kEgg - 1;

struct SpeciesNumbers {
  Species most;  // The largest number a slot takes.
  Species egg;
  Species unused;              // Within that range but never a species; 0 where none is.
  std::uint8_t extension_bit;  // The bit of the form byte that adds 0x100; 0 without one.
  Species last_creature;       // The creatures are 1 to this, but for the egg.

  bool Takes(Species species) const {
    return species >= 1 && species <= most && (unused == 0 || species != unused);
  }
  // A number of a creature: taken, and not the egg nor a number of none.
  bool IsCreature(Species species) const {
    return Takes(species) && species <= last_creature && species != egg;
  }
  // The number a species byte and the form byte after it stand for.
  Species Of(std::uint8_t low, std::uint8_t form) const {
    return static_cast<Species>(low | ((form & extension_bit) != 0 ? 0x100 : 0));
  }
  // The form byte `form` with its extension bit set for `species`.
  std::uint8_t FormFor(Species species, std::uint8_t form) const {
    return static_cast<std::uint8_t>(species > 0xFF ? form | extension_bit : form & ~extension_bit);
  }
};

inline constexpr SpeciesNumbers kByteSpecies{
    .most = 0xFF, .egg = kEgg, .unused = 0, .extension_bit = 0, .last_creature = kSpeciesCount};
inline constexpr SpeciesNumbers kPolishedSpecies{
    .most = 0x123, .egg = 0xFF, .unused = 0x100, .extension_bit = 0x20, .last_creature = 0x123};

constexpr const SpeciesNumbers& SpeciesNumbersOf(Engine engine) {
  return engine == Engine::kPolishedCrystal ? kPolishedSpecies : kByteSpecies;
}

}  // namespace tavirn

#endif  // TAVIRN_GAME_FACTS_SPECIES_H_
