// Two hacks' rival's tables, modelled as the hacks hold them, for the
// tests of finding his team and of changing it.

#ifndef TAVIRN_TESTS_SUPPORT_RIVAL_HACKS_H_
#define TAVIRN_TESTS_SUPPORT_RIVAL_HACKS_H_

#include <cstdint>

#include "support/rival_image.h"
#include "support/temp_image.h"

namespace tavirn::test {

struct RivalHackImage {
  Bytes bytes;
  PlacedRival placed;
  std::uint64_t evolutions;  // File offset of the evolution table.
};

// A Crystal hack with a 252nd species, 0xFC, reached from Eevee by
// happiness (04 01 FC, listed first), and a kind of evolution of its own,
// 7, by a move (Rhydon's: 07 D0 AD), in four entries. Its evolution table
// of 252 pointers is at 0x40C55 in bank 0x10, and another table's pointer
// follows it, so a table of 252 also fits two bytes on. Its base stats and
// names have the 252nd species too. Every
// class has a pointer of bank and address; the rival's first parties hold
// an item (E6 50 02 05 98 AD FF), then come Bayleef, Quilava and Croconaw
// at levels 18 and 24, then the final stages at 40. Its base stats are
// records of 0x25 bytes at 0x1D4000, species 252's at 0x1D6447; its names
// are in both cases (Bulbasaur 81 B4 AB A1 A0 B2 A0 B4 B1 50) at 0x512B9.
RivalHackImage ExtendedSpeciesHack();

// The evolution table, base stats and names of the hack above.
inline constexpr std::uint64_t kExtendedEvolutions = 0x40C55;
inline constexpr std::uint64_t kExtendedBaseStats = 0x1D4000;
inline constexpr std::uint64_t kExtendedBaseStatsEntry = 0x25;
inline constexpr std::uint64_t kExtendedNames = 0x512B9;

// A Gold hack that keeps its evolution table at 0x4270C and, at 0x46342, a
// table of moves to relearn of the same shape: each entry 00, then level
// and move pairs, then 00. The rival has the English stages in 15 + 6
// parties of the plain kind.
RivalHackImage MovesToRelearnHack();

inline constexpr std::uint64_t kRelearnEvolutions = 0x4270C;
inline constexpr std::uint64_t kMovesToRelearn = 0x46342;

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_SUPPORT_RIVAL_HACKS_H_
