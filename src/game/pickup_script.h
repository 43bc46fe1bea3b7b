// The lab's pick-up scripts: one 52-byte script per starter, which shows the
// creature, plays its cry, names it and hands it over. Every release of Gold,
// Silver and Crystal, and the hacks built on them, keep these scripts in the
// same shape, so the shape is how Tavirn finds the starters wherever an image
// keeps them.
//
// Two engines exist. Their scripts differ only in the numbers of some
// commands; the positions of everything are the same.

#ifndef TAVIRN_GAME_PICKUP_SCRIPT_H_
#define TAVIRN_GAME_PICKUP_SCRIPT_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace tavirn {

enum class Engine { kGoldSilver, kCrystal };

inline constexpr std::size_t kScriptLength = 52;

// Where the species and the level stand inside a script.
inline constexpr std::size_t kPictureSpecies = 12;  // The picture shown before the choice.
inline constexpr std::size_t kCrySpecies = 14;      // Low byte of the 16-bit cry number.
inline constexpr std::size_t kNameSpecies = 37;     // The name in "received ...!".
inline constexpr std::size_t kGiveSpecies = 48;     // The creature handed over.
inline constexpr std::size_t kGiveLevel = 49;       // Its level.

// True when `script` (at least kScriptLength bytes) has every command byte
// of `engine`'s pick-up script in its place.
bool MatchesScript(std::span<const std::uint8_t> script, Engine engine);

// The engine whose shape `script` has, if any.
std::optional<Engine> ScriptEngine(std::span<const std::uint8_t> script);

}  // namespace tavirn

#endif  // TAVIRN_GAME_PICKUP_SCRIPT_H_
