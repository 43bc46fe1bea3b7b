// Map scripts as each engine's interpreter reads them: how many bytes
// follow each command's number, and the numbers of the commands a reading
// of the lab's scripts needs to know.

#ifndef TAVIRN_GAME_FACTS_SCRIPT_COMMANDS_H_
#define TAVIRN_GAME_FACTS_SCRIPT_COMMANDS_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/facts/engine.h"

namespace tavirn {

// How many bytes follow each command's number (givepoke: four more when
// its trainer byte is not 0, six in Polished Crystal). The numbers of
// Crystal and of Gold and Silver differ from command 0x52 on; Polished
// Crystal renumbers most from 0x16 on.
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
// Polished Crystal's pokepic and cry take one byte more (the form) unless
// their species is 0, the party's creature; autoinput is read as its
// handler reads it, three bytes.
inline constexpr std::array<std::uint8_t, 224> kPolishedCommandLengths{{
    2, 3, 2, 2, 3, 2, 3, 3, 2, 2, 3, 3, 1, 1, 3, 1,  // 00
    2, 2, 3, 0, 1, 1, 2, 1, 1, 2, 2, 4, 2, 3, 1, 1,  // 10
    2, 2, 2, 1, 4, 4, 4, 2, 2, 2, 1, 1, 1, 1, 2, 7,  // 20
    2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0, 3, 2, 4, 2, 1,  // 30
    1, 3, 2, 1, 3, 3, 0, 0, 0, 0, 0, 3, 2, 0, 0, 2,  // 40
    0, 2, 3, 2, 0, 0, 1, 0, 0, 0, 0, 0, 3, 2, 0, 0,  // 50
    1, 1, 1, 4, 0, 0, 0, 1, 3, 2, 0, 2, 2, 1, 1, 2,  // 60
    0, 3, 1, 1, 3, 2, 2, 1, 3, 3, 0, 0, 2, 1, 0, 2,  // 70
    0, 0, 1, 1, 0, 0, 0, 3, 1, 1, 1, 2, 0, 2, 0, 0,  // 80
    1, 0, 2, 2, 1, 1, 0, 1, 2, 1, 0, 2, 2, 3, 0, 0,  // 90
    5, 1, 2, 2, 1, 0, 1, 1, 1, 1, 0, 2, 0, 0, 0, 0,  // A0
    0, 2, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 2, 2, 3, 4,  // B0
    0, 0, 0, 0, 0, 2, 1, 0, 1, 1, 1, 1, 0, 2, 2, 2,  // C0
    1, 2, 1, 1, 2, 2, 2, 1, 1, 0, 2, 3, 0, 3, 2, 2,  // D0
}};

inline constexpr std::uint8_t kNoCommand = 0xFF;  // A command the engine lacks.

// Where givepoke's operands are, from its command byte: species, then
// level and held item, each one further on in Polished Crystal, whose
// species is followed by its form byte; its trainer byte, and when that is
// not 0 the nickname, trainer name and number that follow.
struct GivepokeOperands {
  std::size_t level, item, trainer, trainer_bytes;
};
inline constexpr GivepokeOperands kGivepoke{
    .level = 2, .item = 3, .trainer = 4, .trainer_bytes = 4};
inline constexpr GivepokeOperands kPolishedGivepoke{
    .level = 3, .item = 4, .trainer = 7, .trainer_bytes = 6};

// A pick-up script opens with checkevent (two bytes of event) and, at 3,
// the branch away for a player who has chosen already, which with its
// pointer ends at 6.
inline constexpr std::size_t kChosenBranchAt = 3, kScriptOpening = 6;

struct ScriptCommands {
  std::span<const std::uint8_t> lengths;
  std::uint8_t checkevent, givepoke, getmonname, pokepic, cry, disappear, stopandsjump;
  // The text a script shows (its address in the script's bank follows),
  // and the question's yes or no after it.
  std::uint8_t writetext, yesorno;
  // How a pick-up script opens, after its checkevent: the branch away for
  // a player who has chosen already.
  std::uint8_t chosen_branch;
  // Those after which the way goes on no further.
  std::array<std::uint8_t, 17> ends;
  // Jumps and branches ahead by the one byte after them, and what they
  // are: sjumpfwd, ifequalfwd, iffalsefwd, iftruefwd.
  std::uint8_t jump_ahead, branches_ahead[3];
  // Inline text follows, of no length the command says.
  std::uint8_t inline_text;
  bool form_bytes;  // Every species operand is followed by its form byte.
};

// The same in every engine.
inline constexpr std::uint8_t kScall = 0x00, kFarscall = 0x01, kMemcall = 0x02, kSjump = 0x03,
                              kFarsjump = 0x04, kMemjump = 0x05, kIfequal = 0x06,
                              kIfnotequal = 0x07, kIffalse = 0x08, kIftrue = 0x09,
                              kIfgreater = 0x0A, kIfless = 0x0B, kJumpstd = 0x0C, kCallasm = 0x0E,
                              kMemcallasm = 0x10, kJumptextfaceplayer = 0x51;

inline constexpr ScriptCommands kGoldSilverCommands{
    .lengths = kGoldSilverCommandLengths,
    .checkevent = 0x31,
    .givepoke = 0x2D,
    .getmonname = 0x40,
    .pokepic = 0x55,
    .cry = 0x83,
    .disappear = kNoCommand,
    .stopandsjump = 0x8E,
    .writetext = 0x4C,
    .yesorno = 0x4E,
    .chosen_branch = kIftrue,
    .ends = {0x90, 0x8F, 0x91, 0x92, 0x52, kFarsjump, kMemjump, kJumpstd, kJumptextfaceplayer,
             kNoCommand, kNoCommand, kNoCommand, kNoCommand, kNoCommand, kNoCommand, kNoCommand,
             kNoCommand},
    .jump_ahead = kNoCommand,
    .branches_ahead = {kNoCommand, kNoCommand, kNoCommand},
    .inline_text = kNoCommand,
    .form_bytes = false};
inline constexpr ScriptCommands kCrystalCommands{
    .lengths = kCrystalCommandLengths,
    .checkevent = 0x31,
    .givepoke = 0x2D,
    .getmonname = 0x40,
    .pokepic = 0x56,
    .cry = 0x84,
    .disappear = kNoCommand,
    .stopandsjump = 0x8F,
    .writetext = 0x4C,
    .yesorno = 0x4E,
    .chosen_branch = kIftrue,
    .ends = {0x91, 0x90, 0x92, 0x93, 0x53, 0x52, kFarsjump, kMemjump, kJumpstd, kJumptextfaceplayer,
             kNoCommand, kNoCommand, kNoCommand, kNoCommand, kNoCommand, kNoCommand, kNoCommand},
    .jump_ahead = kNoCommand,
    .branches_ahead = {kNoCommand, kNoCommand, kNoCommand},
    .inline_text = kNoCommand,
    .form_bytes = false};
// Its ends add the jumps to text of its own: jumpstashedtext,
// jumpopenedtext, those whose text follows inline, endtext and waitendtext.
inline constexpr ScriptCommands kPolishedCommands{
    .lengths = kPolishedCommandLengths,
    .checkevent = 0x33,
    .givepoke = 0x2F,
    .getmonname = 0x41,
    .pokepic = 0x56,
    .cry = 0x82,
    .disappear = 0x6D,
    .stopandsjump = 0x8D,
    .writetext = 0x4C,
    .yesorno = 0x4E,
    .chosen_branch = 0xB2,  // iftrue_jumptext
    .ends = {0x8F, 0x8E, 0x90, 0x91, 0x53, 0x52, kFarsjump, kMemjump, kJumpstd, kJumptextfaceplayer,
             0xB0, 0xB1, 0xB9, 0xBA, 0xBB, 0xC0, 0xC1},
    .jump_ahead = 0xD0,
    .branches_ahead = {0xD1, 0xD2, 0xD3},
    .inline_text = 0xB8,  // writethistext
    .form_bytes = true};

constexpr const ScriptCommands& CommandsOf(Engine engine) {
  return OfEngine(engine, kGoldSilverCommands, kCrystalCommands, kPolishedCommands);
}

}  // namespace tavirn

#endif  // TAVIRN_GAME_FACTS_SCRIPT_COMMANDS_H_
