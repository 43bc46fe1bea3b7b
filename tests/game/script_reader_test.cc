// Reading the lab's pick-up scripts as the game reads them: scripts that
// translations and hacks write otherwise than the English releases, but
// that still show, play and name one creature and give it, are found and
// kept in step; those that pick it in machine code, give two or disagree
// are not, and no bytes make a reading run on.

#include "game/script_reader.h"

#include <gtest/gtest.h>

#include <random>

#include "edit/image_summary.h"
#include "edit/starter_file.h"
#include "game/lab_scripts.h"
#include "support/temp_image.h"

namespace tavirn {
namespace {

using test::Bytes;

// Gold and Silver's commands.
constexpr std::uint8_t kPokepic = 0x55, kCry = 0x83, kEnd = 0x90, kYesorno = 0x4E,
                       kWritetext = 0x4C, kCheckflag = 0x34;

// A pick-up script for `species` at file offset `at`, as a hack or
// translation might write it: the English opening, then `body`, where 0xS0
// stands for the species; then the hand-over and the end. Branch targets
// in `body` are given from the script's start.
Bytes Script(std::uint64_t at, std::uint8_t species, const std::vector<int>& body) {
  Bytes script{0x31, 0x1A, 0x00, 0x09, 0xBF, 0x41};  // checkevent; iftrue away.
  for (int byte : body) {
    if (byte == 0x500) {
      script.push_back(species);
    } else if (byte >= 0x1000) {  // A local pointer to this far into the script.
      const auto address = static_cast<std::uint16_t>(0x4000 + (at + (byte - 0x1000)) % 0x4000);
      script.push_back(static_cast<std::uint8_t>(address));
      script.push_back(static_cast<std::uint8_t>(address >> 8));
    } else {
      script.push_back(static_cast<std::uint8_t>(byte));
    }
  }
  script.insert(script.end(), {0x2D, species, 5, 0xAD, 0x00, kEnd});  // givepoke; end.
  return script;
}

class ScriptReaderTest : public ::testing::Test {
 protected:
  // An image with the three scripts `body` makes at the usual places.
  Bytes WithScripts(const std::vector<int>& body) {
    Bytes bytes = test::PatternBytes(test::kImageSize);
    test::SetHeader(bytes, "POKEMON_GLD", "AAUE");
    const std::array<std::uint8_t, kSlotCount> species{0x9B, 0x9E, 0x98};
    for (std::size_t i = 0; i < kSlotCount; ++i) {
      const std::uint64_t at = 0x1A0000 + 0x100 * i;
      const Bytes script = Script(at, species[i], body);
      std::copy(script.begin(), script.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return bytes;
  }
  ImageSummary Load(const Bytes& bytes) {
    test::WriteFile(path_, bytes);
    return InspectImage(path_);
  }

  test::TempDir dir_;
  std::string path_ = dir_.File("hack.gbc");
};

TEST_F(ScriptReaderTest, ScriptsWrittenOtherwiseAreReadAndKeptInStep) {
  struct Case {
    const char* name;
    std::vector<int> body;
    std::size_t names;  // The getmonname operands each script holds.
  } cases[] = {
      {"as the English",
       {kPokepic, 0x500, kCry, 0x500, 0x00, 0x40, 0x500, 0x00, kWritetext, 0x00, 0x46},
       1},
      // Some translations name it again before asking.
      {"named twice",
       {kPokepic, 0x500, kCry, 0x500, 0x00, 0x40, 0x500, 0x01, kYesorno, 0x40, 0x500, 0x00},
       2},
      // A hack that skips the picture when a flag is set, naming it in both
      // arms: checkflag; iftrue .no_picture; pokepic; cry; getmonname;
      // sjump .ask; .no_picture: cry; getmonname; .ask: yesorno.
      {"a branch naming it in both arms",
       {kCheckflag, 0x10, 0x00, 0x09,  0x1000 + 23, kPokepic, 0x500,       kCry,
        0x500,      0x00, 0x40, 0x500, 0x00,        0x03,     0x1000 + 29, kCry,
        0x500,      0x00, 0x40, 0x500, 0x00,        kYesorno},
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes image = WithScripts(c.body);
    const ImageSummary summary = Load(image);
    ASSERT_TRUE(summary.places.found());
    EXPECT_EQ(summary.places.found_by, FoundBy::kSearch);
    EXPECT_EQ(summary.starters.slots[1].species, "9E");
    EXPECT_EQ(summary.places.operands[1].names.size(), c.names);
    EXPECT_TRUE(LabDisagreements(summary.lab).empty());
    // The lab option writes every species operand the script holds.
    StarterTexts texts = summary.starters;
    texts.slots[1].species = "19";
    SaveStarters(path_, texts, summary.places, {.update_lab = true});
    const ImageSummary saved = InspectImage(path_);
    ASSERT_TRUE(saved.places.found());
    EXPECT_EQ(saved.starters.slots[1].species, "19");
    EXPECT_TRUE(LabDisagreements(saved.lab).empty());
    for (std::uint64_t offset : LabSpeciesOffsets(saved.places, 1)) {
      EXPECT_EQ(test::ReadFile(path_)[offset], 0x19) << offset;
    }
  }
}

TEST_F(ScriptReaderTest, ScriptsThatCannotBeReadSoAreNotTaken) {
  struct Case {
    const char* name;
    std::vector<int> body;
  } cases[] = {
      // Machine code could pick any creature.
      {"callasm", {kPokepic, 0x500, kCry, 0x500, 0x00, 0x0E, 0x12, 0x34, 0x56}},
      {"two creatures given", {kPokepic, 0x500, kCry, 0x500, 0x00, 0x2D, 0x500, 5, 0xAD, 0x00}},
      {"a name of another species", {kPokepic, 0x500, kCry, 0x500, 0x00, 0x40, 0x19, 0x00}},
      {"no picture", {kCry, 0x500, 0x00}},
      {"a cry of no species", {kPokepic, 0x500, kCry, 0x500, 0x01}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ImageSummary summary = Load(WithScripts(c.body));
    EXPECT_FALSE(summary.places.found());
    EXPECT_FALSE(summary.lab.found);
  }
}

TEST(ScriptReader, RandomBytesNeverReadPastTheBankOrRunOn) {
  // Banks of commands at random, cut short now and then; a reading that
  // is taken holds only bytes of its bank.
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
