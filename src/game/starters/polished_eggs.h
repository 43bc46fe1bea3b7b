// Polished Crystal gives the player, later on, the starters they did not
// take, as eggs: Lyra's at the Day-Care and the rival's in the Dragon's
// Den. Each place holds three giveegg commands (30, the species, a form
// byte with the egg bit), one for each ball's creature, the lab's events
// choosing among them:
//
//   33 1d 00 d3 0a 33 1e 00 d3 0a 30 S 41 d0 08 30 S 41 d0 03 30 S 41
//
// With the lab's option a save makes each name the new creature of the
// ball whose creature it named.

#ifndef TAVIRN_GAME_STARTERS_POLISHED_EGGS_H_
#define TAVIRN_GAME_STARTERS_POLISHED_EGGS_H_

#include <cstdint>
#include <span>
#include <vector>

#include "image/held_bytes.h"
#include "image/image_file.h"

namespace tavirn {

inline constexpr std::size_t kEggPlaceBytes = 23;

// The file offsets of the species operands of every giveegg at the places
// the English, Spanish and German releases keep them where they stand
// there, or else at every place of that shape in `window` (the image from
// its first byte), four at most; and the places' bytes, which a save
// relies on.
struct PolishedEggs {
  std::vector<std::uint64_t> species;
  std::vector<HeldBytes> held;

  bool operator==(const PolishedEggs&) const = default;
};
PolishedEggs FindPolishedEggs(const ImageFile& image, std::span<const std::uint8_t> window);

}  // namespace tavirn

#endif  // TAVIRN_GAME_STARTERS_POLISHED_EGGS_H_
