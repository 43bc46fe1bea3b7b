// The one save every front end drives: the order of its checks, its
// question, what it refuses and what it keeps, in the words of each reader.

#include "edit/starter_save.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "edit/image_summary.h"
#include "support/error_of.h"
#include "support/item_image.h"
#include "support/rival_image.h"
#include "support/temp_image.h"

namespace tavirn {
namespace {

using test::Bytes;

StarterTexts Texts(const char* s1, const char* s2, const char* s3, const char* item1 = "AD") {
  return {{{{s1, "5", item1}, {s2, "5", "AD"}, {s3, "5", "AD"}}}};
}

class StarterSaveTest : public ::testing::Test {
 protected:
  // The save of `texts` for the image `bytes`, loaded from disk.
  StarterSave SaveOf(const Bytes& bytes, const StarterTexts& texts) {
    test::WriteFile(path_, bytes);
    return StarterSave(path_, "image.gbc", InspectImage(path_), {.texts = texts});
  }

  test::TempDir dir_;
  std::string path_ = dir_.File("image.gbc");
};

// A species number the image takes but that names no creature is refused
// where the person gives it, with the reason; the egg is handed over as an
// egg, and a number the image already holds is what its game hands over.
TEST_F(StarterSaveTest, NumbersOfNoCreatureAreRefusedOnlyWhereGiven) {
  const Bytes holds_ff = test::GoldImageBytes({{{0x9B, 5}, {0x9E, 5}, {0xFF, 5}}});
  struct Case {
    const char* species;
    const char* refusal;  // Empty where the save goes on.
  } cases[] = {
      {"FB", ""},
      {"FD", ""},
      {"FC",
       "Pokémon #1 species \"FC\": FC names no creature in this image, so the game would hand "
       "over a glitch. Choose a species from 1 to FB, or FD for an egg"},
      {"FE", "Pokémon #1 species \"FE\": FE names no creature in this image"},
      {"FF",
       "Pokémon #1 species \"FF\": FF ends the party's list of species in the game, so a "
       "creature of that number would break the party. Choose a species from 1 to FB, or FD "
       "for an egg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.species);
    const StarterSave save = SaveOf(holds_ff, Texts(c.species, "9E", "FF"));
    if (*c.refusal == '\0') {
      EXPECT_EQ(save.next(), StarterSave::Next::kReady) << save.message().For(Audience::kWindow);
      continue;
    }
    ASSERT_EQ(save.next(), StarterSave::Next::kRefuse);
    EXPECT_EQ(save.fields().Fields(), (std::vector<FieldRef>{{0, FieldKind::kSpecies}}));
    EXPECT_NE(save.message().For(Audience::kWindow).find(c.refusal), std::string::npos)
        << save.message().For(Audience::kWindow);
  }
  // Slot 3 keeps its FF, and the save writes just slot 1.
  StarterSave kept = SaveOf(holds_ff, Texts("19", "9E", "FF"));
  ASSERT_EQ(kept.next(), StarterSave::Next::kReady);
  kept.Write();
  EXPECT_EQ(test::ReadFile(path_)[0x1800F6], 0x19);
  EXPECT_EQ(test::ReadFile(path_)[0x180174], 0xFF);
}

// The game already hands over the item an image holds, whatever Tavirn
// makes of its number; only an item the person changes is judged.
TEST_F(StarterSaveTest, AnItemTheImageHoldsIsNeverRefused) {
  Bytes image = test::GoldImageBytes(test::kShippedStarters);
  image[SlotTable[0].level_offset + 1] = 0x9E;  // Mail, in the releases' kinds.
  StarterSave kept = SaveOf(image, Texts("19", "9E", "98", "9E"));
  ASSERT_EQ(kept.next(), StarterSave::Next::kReady) << kept.message().For(Audience::kWindow);
  EXPECT_GT(kept.Write(), 0u);
  EXPECT_EQ(test::ReadFile(path_)[0x1800F6], 0x19);

  StarterTexts given = Texts("19", "9E", "98", "9E");
  given.slots[1].item = "9E";
  const StarterSave changed = SaveOf(image, given);
  ASSERT_EQ(changed.next(), StarterSave::Next::kRefuse);
  EXPECT_EQ(changed.fields().Fields(), (std::vector<FieldRef>{{1, FieldKind::kItem}}));
  EXPECT_NE(changed.message().For(Audience::kWindow).find("is mail"), std::string::npos);
}

// A hack that numbers its items otherwise: its balls hand over 9E, which
// its own names call BERRY where the releases have mail, and its table
// gives real names to the releases' placeholders. Its starters can be
// changed, and its items are named and judged as it numbers them.
TEST_F(StarterSaveTest, AHackThatNumbersItsItemsOtherwiseIsChangedAsItNumbersThem) {
  Bytes image = test::CrystalImageBytes(test::kShippedStarters);
  test::SetItemNames(image, test::ItemTable::kCrystalEnglish);
  const Bytes names = test::WithItemStrings(
      test::ItemNameTableBytes(test::ItemTable::kCrystalEnglish), {{0x19, "DOME FOSSIL"},
                                                                   {0x2D, "MAX REPEL"},
                                                                   {0x32, "X ATTACK"},
                                                                   {0x9E, "BERRY"},
                                                                   {0xAD, "FLOWER MAIL"}});
  std::copy(names.begin(), names.end(), image.begin() + 0x1C8000);
  test::WriteFile(path_, image);
  const StarterPlaces places = InspectImage(path_).places;
  for (std::size_t i = 0; i < kSlotCount; ++i) image[places.ItemOffset(i)] = 0x9E;

  StarterTexts texts = Texts("19", "9E", "98", "9E");
  texts.slots[1].item = texts.slots[2].item = "9E";
  StarterSave save = SaveOf(image, texts);
  ASSERT_EQ(save.next(), StarterSave::Next::kReady) << save.message().For(Audience::kWindow);
  save.Write();
  const ImageSummary saved = InspectImage(path_);
  EXPECT_EQ(saved.items.Called(0x9E), "Berry (9E)");
  EXPECT_EQ(saved.items.KindOf(0x19), ItemKind::kItem);
  EXPECT_EQ(saved.starters.slots[0].species, "19");

  // Its mail is what its names call mail.
  texts.slots[0].item = "AD";
  const StarterSave mail = SaveOf(test::ReadFile(path_), texts);
  ASSERT_EQ(mail.next(), StarterSave::Next::kRefuse);
  EXPECT_NE(mail.message().For(Audience::kWindow).find("is mail"), std::string::npos)
      << mail.message().For(Audience::kWindow);
}

TEST_F(StarterSaveTest, ChecksComeInTheirOrderAndTheQuestionIsAnswered) {
  // An image that holds nothing a save can change is refused first,
  // whatever its fields say.
  const StarterSave cannot = SaveOf(test::PatternBytes(test::kImageSize), Texts("9b", "0", ""));
  EXPECT_EQ(cannot.next(), StarterSave::Next::kRefuse);
  EXPECT_EQ(cannot.message().For(Audience::kWindow),
            "Tavirn cannot find the starters in \"" + path_ +
                "\", so it cannot change it. Nothing was saved.");
  EXPECT_TRUE(cannot.fields().ok());

  // Then the fields, in each reader's words.
  const StarterSave bad =
      SaveOf(test::GoldImageBytes(test::kShippedStarters), Texts("zzz", "9E", "98"));
  EXPECT_EQ(bad.next(), StarterSave::Next::kRefuse);
  EXPECT_TRUE(bad.message()
                  .For(Audience::kWindow)
                  .starts_with("Nothing was saved. Please correct these fields, then save "
                               "again:\n\nPokémon #1 species: no species is called \"zzz\""))
      << bad.message().For(Audience::kWindow);
  EXPECT_TRUE(bad.message()
                  .For(Audience::kCommandLine)
                  .starts_with("Nothing was saved. Correct these values, then run the command "
                               "again:\nPokémon #1 species: no species is called \"zzz\""));

  // Then, where the starters were not found, the question: nothing is
  // written until the person agrees.
  Bytes unknown = test::PatternBytes(test::kImageSize);
  test::SetStarters(unknown, test::kShippedStarters);
  StarterSave asked = SaveOf(unknown, Texts("19", "9E", "98"));
  ASSERT_EQ(asked.next(), StarterSave::Next::kAsk);
  EXPECT_TRUE(
      asked.message().For(Audience::kWindow).ends_with("Write the starter bytes there anyway?"));
  EXPECT_TRUE(
      asked.message().For(Audience::kCommandLine).ends_with("Add --force to write there anyway."));
  EXPECT_THROW(asked.Write(), StarterError);
  EXPECT_EQ(test::ReadFile(path_), unknown);
  asked.Agree();
  EXPECT_EQ(asked.next(), StarterSave::Next::kReady);
  EXPECT_EQ(asked.Write(), asked.Plan().size());
  EXPECT_EQ(test::ReadFile(path_)[0x1800F6], 0x19);
}

TEST_F(StarterSaveTest, ReportsSpeakToEachReader) {
  StarterSave save = SaveOf(test::GoldImageBytes(test::kShippedStarters), Texts("19", "9E", "98"));
  const std::size_t written = save.Write();
  EXPECT_EQ(save.Report(written).For(Audience::kWindow), "Saved!");
  EXPECT_EQ(save.Report(written).For(Audience::kCommandLine),
            "Saved! " + std::to_string(written) + " bytes written.");
  EXPECT_EQ(save.Report(0).For(Audience::kCommandLine),
            "\"image.gbc\" already holds these values, so nothing was written.");
  EXPECT_EQ(save.PatchReport("image.bps", 3).For(Audience::kCommandLine),
            "Patch saved as \"image.bps\". \"image.gbc\" was not changed.");
}

// A front end that writes the plan itself reads the relied-on bytes back:
// a change to any part of them refuses the save, in the words of the part
// changed: the starters' for theirs, the rival's for each of his.
TEST_F(StarterSaveTest, AReadBackNamesThePartThatChanged) {
  Bytes image = test::GoldImageBytes(test::kShippedStarters);
  test::SetRivalTables(image, test::kGoldSilverRival);
  test::WriteFile(path_, image);
  SaveRequest request{.texts = Texts("19", "9E", "98"), .update_rival = true};
  const StarterSave save(path_, "image.gbc", InspectImage(path_), request);
  ASSERT_EQ(save.next(), StarterSave::Next::kReady) << save.message().For(Audience::kWindow);
  const std::vector<ByteWrite> plan = save.Plan();
  const std::size_t starters = save.places().held.size();
  const std::size_t relied_on = save.ReliedOn().size();
  ASSERT_GT(relied_on, starters);
  // Each part as the file holds it now.
  std::vector<HeldBytes> read_back = save.ReadBack(plan);
  for (HeldBytes& part : read_back) {
    for (std::size_t k = 0; k < part.bytes.size(); ++k) part.bytes[k] = image[part.offset + k];
  }
  EXPECT_FALSE(save.WritesFor(read_back, image.size(), plan).empty());
  for (std::size_t i = 0; i < relied_on; ++i) {
    SCOPED_TRACE(i);
    std::vector<HeldBytes> changed = read_back;
    changed[i].bytes.back() ^= 0x01;
    const std::string message = test::ErrorOf([&] { save.WritesFor(changed, image.size(), plan); });
    EXPECT_NE(message.find(i < starters ? "its starters may no longer be"
                                        : "the rival's team may no longer be"),
              std::string::npos)
        << message;
  }
  // A part read short, and a file too short for a write, refuse as well.
  std::vector<HeldBytes> cut = read_back;
  cut.back().bytes.pop_back();
  EXPECT_NE(test::ErrorOf([&] { save.WritesFor(cut, image.size(), plan); }), "");
  EXPECT_NE(test::ErrorOf([&] { save.WritesFor(read_back, plan.back().offset, plan); }), "");
}

}  // namespace
}  // namespace tavirn
