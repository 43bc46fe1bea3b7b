// Reading the lab's pick-up scripts as the game reads them, on the English
// labs byte for byte and on the variants translations and hacks make of
// them: those that still show, play and name one creature and give it are
// found and kept in step; those that pick it in machine code, give two or
// disagree are not, and no bytes make a reading run on.

#include "game/lab/script_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "edit/image_summary.h"
#include "edit/starter_file.h"
#include "game/facts/engine.h"
#include "game/starters/lab_scripts.h"
#include "support/lab_listing.h"
#include "support/sha1.h"
#include "support/temp_image.h"

namespace tavirn {
namespace {

using test::Bytes;
using test::Lab;
using test::LabCommand;
using test::LabScript;

TEST(EnglishLabs, TheListingHoldsTheGamesOwnBytes) {
  struct Case {
    Engine engine;
    std::uint64_t at;
    std::size_t length;
    const char* sha1;
  } cases[] = {
      {Engine::kGoldSilver, 0x1800C6, 256, "b1d9bff1793b59bc1677088ed46e1ce356785e81"},
      {Engine::kCrystal, 0x078C73, 257, "c7108f5281d436c1fccd65e9a4e3c0ac5621b7e3"},
  };
  for (const Case& c : cases) {
    const Lab& lab = test::EnglishLab(c.engine);
    EXPECT_EQ(lab.english_at, c.at);
    const test::LaidLab laid = test::LayLab(lab, lab.english_at);
    EXPECT_EQ(laid.bytes.size(), c.length);
    EXPECT_EQ(test::Sha1(laid.bytes), c.sha1);
    EXPECT_EQ(laid.balls[0], c.at);
    for (std::size_t i = 0; i < kSlotCount; ++i) {
      EXPECT_EQ(laid.balls[i] - laid.balls[0], test::kBallsFromFirst[i]);
    }
  }
}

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

LabCommand& Find(LabScript& script, const std::string& name) {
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

class ScriptReaderTest : public ::testing::Test {
 protected:
  // An image whose lab is `lab`, moved, so that it is searched for.
  Bytes WithLab(const Lab& lab) {
    Bytes bytes = test::PatternBytes(test::kImageSize);
    test::SetHeader(bytes, "POKEMON_GLD", "AAUE");
    test::PutLab(bytes, lab, kMovedLab);
    return bytes;
  }
  ImageSummary Load(const Bytes& bytes) {
    test::WriteFile(path_, bytes);
    return InspectImage(path_);
  }

  test::TempDir dir_;
  std::string path_ = dir_.File("hack.gbc");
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
         LabCommand& name = Find(lab.Script(totodile), "getmonname");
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
         Find(lab.Script(totodile), "givepoke").operands = {0x9E, 0x05, 0xAD, 0x01,
                                                            0x0E, 0x50, 0x0E, 0x51};
       }),
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes image = WithLab(c.lab);
    const ImageSummary summary = Load(image);
    ASSERT_TRUE(summary.places.found());
    EXPECT_EQ(summary.places.found_by, FoundBy::kSearch);
    EXPECT_EQ(summary.places.scripts, test::LayLab(c.lab, kMovedLab).balls);
    EXPECT_EQ(summary.starters.slots[1].species, "9E");
    EXPECT_EQ(summary.starters.slots[1].level, "5");
    EXPECT_EQ(summary.places.operands[1].names.size(), c.names);
    EXPECT_TRUE(LabDisagreements(summary.lab).empty());
    // The lab option writes every species operand the script holds, and
    // nothing else.
    StarterTexts texts = summary.starters;
    texts.slots[1].species = "19";
    SaveStarters(path_, texts, summary.places, {.update_lab = true});
    const ImageSummary saved = InspectImage(path_);
    ASSERT_TRUE(saved.places.found());
    EXPECT_EQ(saved.starters.slots[1].species, "19");
    EXPECT_TRUE(LabDisagreements(saved.lab).empty());
    Bytes expected = image;
    for (std::uint64_t offset : LabSpeciesOffsets(summary.places, 1)) expected[offset] = 0x19;
    expected[summary.places.SpeciesOffset(1)] = 0x19;
    EXPECT_EQ(test::ReadFile(path_), test::WithChecksumMoved(image, expected));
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
    const ImageSummary summary = Load(image);
    ASSERT_TRUE(summary.places.found()) << at;
    EXPECT_EQ(summary.places.scripts,
              test::LayLab(test::EnglishLab(Engine::kGoldSilver), kMovedLab).balls);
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
       [](LabScript& s) { InsertBefore(s, "closetext", Find(s, "givepoke")); }},
      {"a name of another species", [](LabScript& s) { Find(s, "getmonname").operands[0] = 0x19; }},
      {"no picture",
       [](LabScript& s) {
         std::erase_if(s.commands, [](const LabCommand& c) { return c.name == "pokepic"; });
       }},
      {"a cry of no species", [](LabScript& s) { Find(s, "cry").operands[1] = 0x01; }},
      // A command the reading does not know, before the hand-over: what
      // it does to the creature is not known.
      {"an unknown command before the hand-over",
       [](LabScript& s) {
         InsertBefore(s, "givepoke", {0xB0, "unknown", {}, ""});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ImageSummary summary =
        Load(WithLab(Variant([&](Lab& lab) { c.change(lab.Script(totodile)); })));
    EXPECT_FALSE(summary.places.found());
    EXPECT_FALSE(summary.lab.found);
  }
}

TEST(ScriptReader, RandomBytesNeverReadPastTheBankOrRunOn) {
  // Banks of commands at random, cut short now and then; a reading that
  // is taken holds only bytes of its bank.
  constexpr std::uint8_t kPokepic = 0x55, kCry = 0x83;
  std::mt19937 rng(20261227);
  int taken = 0;
  for (int round = 0; round < 3000; ++round) {
    Bytes bytes(64 + rng() % 600);
    for (auto& byte : bytes) {
      const std::uint32_t r = rng() % 10;
      byte = static_cast<std::uint8_t>(r == 0   ? kPokepic
                                       : r == 1 ? kCry
                                       : r == 2 ? 0x2D
                                       : r < 5  ? 0x9B
                                       : r < 7  ? 0x00
                                                : rng());
    }
    bytes[0] = 0x31;
    const Bank bank{5, bytes};
    for (Engine engine : {Engine::kGoldSilver, Engine::kCrystal}) {
      if (const std::optional<PickupOperands> read = ReadPickupScript(bank, 0, engine)) {
        ++taken;
        for (const auto& [from, to] : read->read) {
          EXPECT_GE(from, bank.FileOffset(0));
          EXPECT_LE(to, bank.FileOffset(bytes.size()));
        }
        EXPECT_LT(read->give_level, bank.FileOffset(bytes.size()));
      }
    }
  }
  EXPECT_GE(taken, 0);
}

}  // namespace
}  // namespace tavirn
