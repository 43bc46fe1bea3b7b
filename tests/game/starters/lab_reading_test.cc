// Finding the lab by reading its pick-up scripts as the game reads them, on
// the variants translations and hacks make of the English labs: those that
// still show, play and name one creature and give it are found and kept in
// step; those that pick it in machine code, give two or disagree are not.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/facts/engine.h"
#include "game/lab/script_reader.h"
#include "game/starters/lab_scripts.h"
#include "game/starters/starter_places.h"
#include "support/finding_test.h"
#include "support/lab_listing.h"
#include "support/temp_image.h"

namespace tavirn {
namespace {

using test::Bytes;
using test::Lab;
using test::LabCommand;
using test::LabScript;

// Gold and Silver's numbers of commands the variants add.
LabCommand Command(const std::string& name, Bytes operands, std::string target = "") {
  return {test::CommandNumber(Engine::kGoldSilver, name), name, std::move(operands),
          std::move(target)};
}

// Inserts `command` into `script` before its first command named `before`.
void InsertBefore(LabScript& script, const std::string& before, LabCommand command) {
  auto at = std::find_if(script.commands.begin(), script.commands.end(),
                         [&](const LabCommand& c) { return c.name == before; });
  ASSERT_NE(at, script.commands.end()) << before;
  script.commands.insert(at, std::move(command));
}

LabCommand& Named(LabScript& script, const std::string& name) {
  for (LabCommand& command : script.commands) {
    if (command.name == name) return command;
  }
  throw std::runtime_error("no command " + name);
}

// The English Gold lab, changed by `change`.
Lab Variant(const std::function<void(Lab&)>& change) {
  Lab lab = test::EnglishLab(Engine::kGoldSilver);
  change(lab);
  return lab;
}

constexpr std::uint64_t kMovedLab = 0x1A0000;

// True when every picture, cry and name of each ball's script shows the
// creature it hands over.
bool InStep(const LabScripts& lab) {
  return std::all_of(lab.slots.begin(), lab.slots.end(), [](const LabSlot& slot) {
    return std::all_of(slot.shown.begin(), slot.shown.end(),
                       [&](Species shown) { return shown == slot.handed_over; });
  });
}

class ScriptReaderTest : public test::FindingTest {
 protected:
  // An image whose lab is `lab`, moved, so that it is searched for.
  Bytes WithLab(const Lab& lab) {
    Bytes bytes = test::PatternBytes(test::kImageSize);
    test::SetHeader(bytes, "POKEMON_GLD", "AAUE");
    test::PutLab(bytes, lab, kMovedLab);
    return bytes;
  }
};

TEST_F(ScriptReaderTest, LabsWrittenOtherwiseAreReadAndKeptInStep) {
  const std::string totodile = test::kBallScripts[1];
  struct Case {
    const char* name;
    Lab lab;
    std::size_t names;  // The getmonname operands Totodile's script holds.
  } cases[] = {
      {"as the English", test::EnglishLab(Engine::kGoldSilver), 1},
      // Some translations name it again before asking.
      {"named twice", Variant([](Lab& lab) {
         for (const std::string& ball : test::kBallScripts) {
           InsertBefore(lab.Script(ball), "yesorno", Command("getmonname", {0x9B, 0x01}));
         }
         lab = test::WithStarters(lab, {{{0x9B, 5}, {0x9E, 5}, {0x98, 5}}});
       }),
       2},
      // A hack that names it by a setting, in a script that names it in
      // both arms and returns.
      {"a branch naming it in both arms", Variant([&](Lab& lab) {
         LabCommand& name = Named(lab.Script(totodile), "getmonname");
         name = Command("scall", {}, "NameStarterScript");
         lab.Insert(
             {"NameStarterScript",
              {Command("checkflag", {0x10, 0x00}), Command("iftrue", {}, "NameStarterAgainScript"),
               Command("getmonname", {0x9E, 0x00}), Command("end", {})}},
             "DidntChooseStarterScript");
         lab.Insert(
             {"NameStarterAgainScript", {Command("getmonname", {0x9E, 0x01}), Command("end", {})}},
             "DidntChooseStarterScript");
       }),
       2},
      // A command of the hack's own where a branch leads: the way ends
      // there.
      {"an unknown command where a branch leads", Variant([](Lab& lab) {
         InsertBefore(lab.Script("DidntChooseStarterScript"), "end", {0xB0, "unknown", {}, ""});
       }),
       1},
      // jumpstd ends its way: what follows it is read by no way.
      {"a way ending in jumpstd", Variant([](Lab& lab) {
         LabScript& didnt = lab.Script("DidntChooseStarterScript");
         didnt.commands.back() = Command("jumpstd", {0x05, 0x00});
         lab.Insert({"MachineCodeScript", {Command("callasm", {0x12, 0x34, 0x56})}},
                    "ElmDirectionsScript");
       }),
       1},
      // Given with a nickname and a trainer's name: four bytes more, the
      // first of which, read as a command, would run machine code.
      {"givepoke in its trainer form", Variant([&](Lab& lab) {
         Named(lab.Script(totodile), "givepoke").operands = {0x9E, 0x05, 0xAD, 0x01,
                                                             0x0E, 0x50, 0x0E, 0x51};
       }),
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes image = WithLab(c.lab);
    const StarterPlaces places = Find(image);
    ASSERT_TRUE(places.found());
    EXPECT_EQ(places.found_by, FoundBy::kSearch);
    EXPECT_EQ(places.scripts, test::LayLab(c.lab, kMovedLab).balls);
    EXPECT_EQ(places.HeldSpecies(places.SpeciesOffset(1)), 0x9E);
    EXPECT_EQ(places.HeldByte(places.LevelOffset(1)), 5);
    EXPECT_EQ(places.operands[1].names.size(), c.names);
    EXPECT_TRUE(InStep(ReadLabScripts(places)));
    // Kept in step: the lab's every species operand of the ball is one a
    // save with the lab option writes, its picture, its cry and each name.
    const std::vector<std::uint64_t> lab = LabSpeciesOffsets(places, 1);
    EXPECT_EQ(lab.size(), 2 + c.names);
    for (std::uint64_t offset : lab) EXPECT_EQ(image[offset], 0x9E) << offset;
  }
}

TEST_F(ScriptReaderTest, AFourthScriptThatGoesElsewhereIsLeftOut) {
  // Some hacks check the same event in another script, which goes
  // elsewhere once it is set.
  Lab fourth;
  fourth.engine = Engine::kGoldSilver;
  LabScript copy = test::EnglishLab(Engine::kGoldSilver).Script(test::kBallScripts[0]);
  copy.name = "FourthScript";
  for (LabCommand& command : copy.commands) {
    if (!command.target.empty()) command.target = "ElsewhereScript";
  }
  fourth.scripts = {copy,
                    {"ElsewhereScript",
                     {Command("opentext", {}), Command("writetext", {0x00, 0x50}),
                      Command("waitbutton", {}), Command("closetext", {}), Command("end", {})}}};
  for (std::uint64_t at : {std::uint64_t{0x1B0000}, kMovedLab - 0x200}) {
    Bytes image = WithLab(test::EnglishLab(Engine::kGoldSilver));
    test::PutLab(image, fourth, at);
    const StarterPlaces places = Find(image);
    ASSERT_TRUE(places.found()) << at;
    EXPECT_EQ(places.scripts, test::LayLab(test::EnglishLab(Engine::kGoldSilver), kMovedLab).balls);
  }
}

TEST_F(ScriptReaderTest, LabsThatCannotBeReadSoAreNotTaken) {
  const std::string totodile = test::kBallScripts[1];
  struct Case {
    const char* name;
    std::function<void(LabScript&)> change;
  } cases[] = {
      // Machine code could pick any creature.
      {"callasm",
       [](LabScript& s) {
         InsertBefore(s, "givepoke", Command("callasm", {0x12, 0x34, 0x56}));
       }},
      // The same, its address read from memory.
      {"memcallasm",
       [](LabScript& s) {
         InsertBefore(s, "givepoke", Command("memcallasm", {0x34, 0x56}));
       }},
      {"two creatures given",
       [](LabScript& s) { InsertBefore(s, "closetext", Named(s, "givepoke")); }},
      {"a name of another species",
       [](LabScript& s) { Named(s, "getmonname").operands[0] = 0x19; }},
      {"no picture",
       [](LabScript& s) {
         std::erase_if(s.commands, [](const LabCommand& c) { return c.name == "pokepic"; });
       }},
      {"a cry of no species", [](LabScript& s) { Named(s, "cry").operands[1] = 0x01; }},
      // A command the reading does not know, before the hand-over: what
      // it does to the creature is not known.
      {"an unknown command before the hand-over",
       [](LabScript& s) {
         InsertBefore(s, "givepoke", {0xB0, "unknown", {}, ""});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StarterPlaces places =
        Find(WithLab(Variant([&](Lab& lab) { c.change(lab.Script(totodile)); })));
    EXPECT_FALSE(places.found());
    EXPECT_FALSE(ReadLabScripts(places).found);
  }
}

}  // namespace
}  // namespace tavirn
