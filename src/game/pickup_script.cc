#include "game/pickup_script.h"

#include <array>

namespace tavirn {

namespace {

// The command bytes of each engine, by position in the script. Everything
// else in a script (pointers, event and object numbers, species, level and
// item) differs from release to release.
struct CommandByte {
  std::uint8_t position;
  std::uint8_t gold_silver;
  std::uint8_t crystal;
};

constexpr std::array<CommandByte, 24> kCommandBytes{{
    {0, 0x31, 0x31},  {3, 0x09, 0x09},  {6, 0x75, 0x76},  {9, 0x48, 0x48},  {11, 0x55, 0x56},
    {13, 0x83, 0x84}, {15, 0x00, 0x00},  // The cry number's high byte.
    {16, 0x53, 0x54}, {17, 0x56, 0x57}, {18, 0x47, 0x47}, {19, 0x4C, 0x4C}, {22, 0x4E, 0x4E},
    {23, 0x08, 0x08}, {26, 0x6D, 0x6E}, {28, 0x33, 0x33}, {31, 0x4C, 0x4C}, {34, 0x54, 0x55},
    {35, 0x85, 0x86}, {36, 0x40, 0x40}, {39, 0x4C, 0x4C}, {42, 0x84, 0x85}, {45, 0x85, 0x86},
    {46, 0x54, 0x55}, {47, 0x2D, 0x2D},
}};

static_assert(kCommandBytes.back().position < kScriptLength);
static_assert(kGiveLevel < kScriptLength);

}  // namespace

bool MatchesScript(std::span<const std::uint8_t> script, Engine engine) {
  if (script.size() < kScriptLength) return false;
  for (const CommandByte& command : kCommandBytes) {
    std::uint8_t expected = engine == Engine::kGoldSilver ? command.gold_silver : command.crystal;
    if (script[command.position] != expected) return false;
  }
  return true;
}

std::optional<Engine> ScriptEngine(std::span<const std::uint8_t> script) {
  for (Engine engine : {Engine::kGoldSilver, Engine::kCrystal}) {
    if (MatchesScript(script, engine)) return engine;
  }
  return std::nullopt;
}

}  // namespace tavirn
