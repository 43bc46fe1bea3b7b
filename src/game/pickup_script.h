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

#include "game/release_facts.h"

namespace tavirn {

// The engines, the script's length and where the species and the level
// stand in it are in game/release_facts.h.

// True when `script` (at least kScriptLength bytes) has every command byte
// of `engine`'s pick-up script in its place.
bool MatchesScript(std::span<const std::uint8_t> script, Engine engine);

// The engine whose shape `script` has, if any.
std::optional<Engine> ScriptEngine(std::span<const std::uint8_t> script);

}  // namespace tavirn

#endif  // TAVIRN_GAME_PICKUP_SCRIPT_H_
