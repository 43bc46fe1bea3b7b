/*
 * Recognises a script by comparing only the positions listed in kScriptCommandBytes; bytes
 * elsewhere may hold anything.
 */
#include "game/pickup_script.h"

namespace tavirn {

// Checks the last entry alone, so it covers the whole table only while the entries stand in
// ascending position.
static_assert(kScriptCommandBytes.back().position < kScriptLength);
static_assert(kGiveLevel < kScriptLength);

bool MatchesScript(std::span<const std::uint8_t> script, Engine engine) {
  if (script.size() < kScriptLength) return false;
  for (const ScriptCommandByte& command : kScriptCommandBytes) {
    std::uint8_t expected = engine == Engine::kGoldSilver ? command.gold_silver : command.crystal;
    if (script[command.position] != expected) return false;
  }
  return true;
}

std::optional<Engine> ScriptEngine(std::span<const std::uint8_t> script) {
  // Gold and Silver's shape is tried first and would win if both matched.
  for (Engine engine : {Engine::kGoldSilver, Engine::kCrystal}) {
    if (MatchesScript(script, engine)) return engine;
  }
  return std::nullopt;
}

}  // namespace tavirn
