// The three starter slots, 1 to 3 (0 to 2 in the code), and where an English
// Gold or Silver image keeps their bytes: each slot's species, then its
// level, and the held item right after the level. The offsets are the
// game's own and are not evenly spaced, so each is its own constant rather
// than a base plus a stride.

#ifndef TAVIRN_GAME_FACTS_SLOTS_H_
#define TAVIRN_GAME_FACTS_SLOTS_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "game/facts/species.h"

namespace tavirn {

struct SlotRow {
  std::uint32_t species_offset;
  std::uint32_t level_offset;  // Always species_offset + 1.
};

inline constexpr std::size_t kSlotCount = 3;

inline constexpr std::array<SlotRow, kSlotCount> SlotTable{{
    {.species_offset = 0x1800F6, .level_offset = 0x1800F7},
    {.species_offset = 0x180138, .level_offset = 0x180139},
    {.species_offset = 0x180174, .level_offset = 0x180175},
}};

// The smallest file that holds every slot's bytes: one past the last held
// item.
inline constexpr std::uint64_t kMinImageSize = 0x180176 + 1;

// The values of one slot as the game stores them.
struct StarterSlot {
  Species species = 0;
  std::uint8_t level = 0;
  std::optional<std::uint8_t> item{};  // The held item; none leaves the image's.
};

}  // namespace tavirn

#endif  // TAVIRN_GAME_FACTS_SLOTS_H_
