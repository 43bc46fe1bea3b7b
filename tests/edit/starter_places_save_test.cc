// Saving where the load found the starters: at the English releases'
// places and where a search found them; where they were not found, only
// when the person allows it; never where nothing can be them or where the
// file has changed since the load. And how a load's findings are told.

#include <gtest/gtest.h>

#include "edit/image_summary.h"
#include "edit/image_text.h"
#include "edit/starter_error.h"
#include "edit/starter_file.h"
#include "edit/status_text.h"
#include "game/facts/engine.h"
#include "game/starters/starter_places.h"
#include "support/error_of.h"
#include "support/lab_listing.h"
#include "support/saves.h"
#include "support/temp_image.h"

namespace tavirn {
namespace {

using test::Bytes;
using test::ErrorOf;

// Checks the path from inspecting an image to saving new starters into it. A test writes an image
// to a temporary file, loads it for its summary, then passes the summary's places to the save, so
// a save depends on what the load found. The result is compared with the whole file, which also
// catches stray writes and writes made before a refusal. The last tests turn places and rival
// findings into the sentences a person reads.
constexpr std::array<StarterSlot, kSlotCount> kStarters{{{0x9B, 5}, {0x9E, 6}, {0x98, 7}}};
// Species are hexadecimal text and levels decimal: "10" must become the byte 10 (0x0A), not 0x10.
// The numeric copies in SavedAt and in the not-found test have to change together with these.
const StarterTexts kEdited{{{{"19", "60"}, {"1", "10"}, {"FD", "100"}}}};

// `image` as a save of kEdited leaves it when the scripts are at `at`.
Bytes SavedAt(const Bytes& image, const std::array<std::uint64_t, kSlotCount>& at) {
  // Written out as numbers rather than parsed from kEdited, so the expected bytes don't depend on
  // the code under test.
  const std::array<StarterSlot, kSlotCount> edited{{{0x19, 60}, {0x01, 10}, {0xFD, 100}}};
  Bytes saved = image;
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    saved[at[i] + test::kGiveSpecies] = edited[i].species;
    saved[at[i] + test::kGiveLevel] = edited[i].level;
  }
  // Needs both the untouched and the edited bytes, so it comes after the loop. Everything else,
  // such as the items, must stay as it was in the image.
  return test::WithChecksumMoved(image, saved);
}

class StarterPlacesTest : public ::testing::Test {
 protected:
  // Leaves the image at path_, where the later save finds it. A second Load in the same test
  // replaces the file.
  ImageSummary Load(const Bytes& bytes) {
    test::WriteFile(path_, bytes);
    return InspectImage(path_);
  }

  // Must stay above path_: members are initialized in declaration order, and path_ is built from
  // dir_.
  test::TempDir dir_;
  std::string path_ = dir_.File("image.gbc");
};

TEST_F(StarterPlacesTest, ASaveWritesWhereTheLoadFoundTheStarters) {
  Bytes moved = test::PatternBytes(test::kImageSize);
  // PutLab changes the image in place and returns where the scripts went, which the searched case
  // below uses as its expected places.
  const auto moved_at = test::PutLab(moved, Engine::kCrystal, 0x079000, kStarters);
  struct Case {
    const char* name;
    Bytes image;
    std::array<std::uint64_t, kSlotCount> scripts;
  } cases[] = {
      {"Gold", test::GoldImageBytes(kStarters), test::kGoldSilverScripts},
      {"Crystal", test::CrystalImageBytes(kStarters), test::kCrystalScripts},
      {"searched", moved, moved_at},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ImageSummary summary = Load(c.image);
    EXPECT_EQ(summary.starters, test::Holding({{{{"9B", "5"}, {"9E", "6"}, {"98", "7"}}}}));
    test::SaveStarters(path_, kEdited, summary.places);
    // Compares every byte, so a save at the wrong places fails even if the starters would read
    // back correctly.
    EXPECT_EQ(test::ReadFile(path_), SavedAt(c.image, c.scripts));
    EXPECT_EQ(test::LoadStarters(path_), test::Holding(kEdited));
  }
}

TEST_F(StarterPlacesTest, WhereTheyWereNotFoundASaveWritesOnlyWhenAllowed) {
  Bytes image = test::PatternBytes(test::kImageSize);
  // Only the starter values are put into the pattern, without the scripts around them. The load
  // therefore still shows values, but doesn't count them as found.
  test::SetStarters(image, kStarters);
  ImageSummary summary = Load(image);
  EXPECT_EQ(summary.starters, test::Holding({{{{"9B", "5"}, {"9E", "6"}, {"98", "7"}}}}));

  // With default options the save must throw, and the file must still equal the image afterwards.
  std::string refused = ErrorOf([&] { test::SaveStarters(path_, kEdited, summary.places); });
  EXPECT_NE(refused.find("did not find the starters in \"" + path_ + "\""), std::string::npos)
      << refused;
  EXPECT_EQ(test::ReadFile(path_), image);

  Bytes expected = image;
  test::SetStarters(expected, {{{0x19, 60}, {0x01, 10}, {0xFD, 100}}});
  expected = test::WithChecksumMoved(image, expected);
  // The returned count is of bytes that really differ, including any checksum bytes, so the
  // expected image gets its checksum before the two are compared.
  EXPECT_EQ(test::SaveStarters(path_, kEdited, summary.places, {.write_when_not_found = true}),
            test::ChangedOffsets(image, expected).size());
  EXPECT_EQ(test::ReadFile(path_), expected);
}

TEST_F(StarterPlacesTest, WhereNothingCanBeTheStartersNothingIsWritten) {
  // English Crystal with a damaged script, and an image of another kind:
  // no givepoke at the English Gold places, which hold something else.
  Bytes crystal = test::CrystalImageBytes(kStarters);
  crystal[test::kCrystalScripts[2] + 3] = 0x08;
  Bytes one_missing = test::PatternBytes(test::kImageSize);
  test::SetStarters(one_missing, kStarters);
  // Spoils the byte just before one slot's species. One bad slot out of three is enough to make
  // the whole image unchangeable.
  one_missing[SlotTable[1].species_offset - 1] = 0x2E;
  for (const Bytes& image : {crystal, one_missing}) {
    ImageSummary summary = Load(image);
    EXPECT_FALSE(summary.places.changeable());
    EXPECT_EQ(summary.starters, StarterTexts{});
    EXPECT_TRUE(summary.places.held.empty());
    // Permission to write makes no difference here: both option sets must give the same refusal.
    for (const SaveOptions& options : {SaveOptions{}, SaveOptions{.write_when_not_found = true}}) {
      const std::string refused =
          ErrorOf([&] { test::SaveStarters(path_, kEdited, summary.places, options); });
      EXPECT_EQ(refused, "Tavirn cannot find the starters in \"" + path_ +
                             "\", so it cannot change it. Nothing was saved.");
      // The call that is given no places must refuse in the same words as the one that is.
      EXPECT_EQ(ErrorOf([&] { test::SaveStarters(path_, kEdited, options); }), refused);
    }
    EXPECT_EQ(test::ReadFile(path_), image);
  }
}

TEST_F(StarterPlacesTest, AFileChangedSinceTheLoadIsNotWritten) {
  Bytes moved = test::PatternBytes(test::kImageSize);
  test::PutLab(moved, Engine::kGoldSilver, 0x1A0000, kStarters);
  // No scripts, but other starters where the English Gold places hold them.
  Bytes none = test::PatternBytes(test::kImageSize);
  test::SetStarters(none, {{{0x19, 5}, {0x01, 5}, {0x85, 5}}});
  struct Case {
    const char* name;
    Bytes loaded;
    Bytes replaced_by;
  } cases[] = {
      {"Gold by Crystal", test::GoldImageBytes(kStarters), test::CrystalImageBytes(kStarters)},
      {"Gold by a hack", test::GoldImageBytes(kStarters), moved},
      {"a hack by Gold", moved, test::GoldImageBytes(kStarters)},
      {"Gold by no scripts", test::GoldImageBytes(kStarters), none},
      {"no scripts by Gold", none, test::GoldImageBytes(kStarters)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Keeps the places of the first file while the next line puts other bytes under the same path.
    StarterPlaces places = Load(c.loaded).places;
    test::WriteFile(path_, c.replaced_by);
    // Writing is allowed even when nothing was found, so in the case loaded without scripts the
    // refusal can't be for lack of permission.
    std::string message = ErrorOf(
        [&] { test::SaveStarters(path_, kEdited, places, {.write_when_not_found = true}); });
    EXPECT_NE(message.find("has changed since it was loaded"), std::string::npos) << message;
    EXPECT_NE(message.find("Load the image again"), std::string::npos) << message;
    EXPECT_EQ(test::ReadFile(path_), c.replaced_by);
  }
}

TEST_F(StarterPlacesTest, AShortFileThatHoldsTheScriptsLoadsAndSaves) {
  // At 0x8000 bytes the file ends well before the usual Gold places, such as 0x1800C6, so a load
  // must cope with places past the end.
  Bytes image = test::PatternBytes(0x8000);
  const auto at = test::PutLab(image, Engine::kCrystal, 0x4000, kStarters);
  ImageSummary summary = Load(image);
  ASSERT_TRUE(summary.places.found());
  test::SaveStarters(path_, kEdited, summary.places);
  EXPECT_EQ(test::ReadFile(path_), SavedAt(image, at));
}

TEST_F(StarterPlacesTest, ARenamedHackIsNamedByItsEngine) {
  struct Case {
    const char* title;
    Engine engine;
    const char* described;
  } cases[] = {
      {"TAVIRN HACK", Engine::kCrystal, "a Crystal-based image \"TAVIRN HACK\""},
      {"GOLD PLUS", Engine::kGoldSilver, "a Gold- or Silver-based image \"GOLD PLUS\""},
      // Its own title, where the header names one of the games.
      {"PM_CRYSTAL", Engine::kCrystal, "Pokémon Crystal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // The engine picks the scripts in the image, and the header is then overwritten, so title and
    // scripts can be set independently.
    Bytes image = c.engine == Engine::kCrystal ? test::CrystalImageBytes(kStarters)
                                               : test::GoldImageBytes(kStarters);
    test::SetHeader(image, c.title, "XXXX");
    ImageSummary summary = Load(image);
    EXPECT_EQ(DescribeImage(summary.header, summary.places), c.described);
  }
  // Without the scripts, what the header holds.
  Bytes plain = test::PatternBytes(test::kImageSize);
  test::SetHeader(plain, "TETRIS", "XXXX");
  ImageSummary summary = Load(plain);
  EXPECT_EQ(DescribeImage(summary.header, summary.places),
            "not a Gold, Silver or Crystal image (header \"TETRIS\")");
}

TEST(DescribePlaces, SaysHowAndWhere) {
  // Addresses are padded to six hexadecimal digits: 0x79000 is told as 0x079000.
  EXPECT_EQ(DescribePlaces(
                {FoundBy::kSearch, Engine::kCrystal, {0x79000, 0x79042, 0x1FFF00}, {}, {}, {}}),
            "Starters found by searching, at 0x079000, 0x079042 and 0x1FFF00");
  EXPECT_EQ(DescribePlaces(
                {FoundBy::kKnownPlace, Engine::kGoldSilver, test::kGoldSilverScripts, {}, {}, {}}),
            "Starters at the usual places, 0x1800C6, 0x180108 and 0x180144");
  StarterPlaces blind;
  // This flag alone separates the warning about overwriting from the flat refusal that default
  // places give below.
  blind.blind_writable = true;
  EXPECT_EQ(DescribePlaces(blind),
            "The starters of this image were not found, so a save may overwrite something else");
  EXPECT_EQ(DescribePlaces({}),
            "Tavirn cannot find the starters in this image, so it cannot change it");
}

TEST(DescribeRival, SaysWhetherAndWhereHisTeamIsAndWhyItCannotChange) {
  RivalPlaces rival;
  EXPECT_EQ(DescribeRival(rival), "Rival's team not found");
  rival.found = true;
  EXPECT_EQ(DescribeRival(rival), "Rival's team found");
  // The table addresses are told only after a search; found by itself gives the short sentence
  // above.
  rival.searched = true;
  rival.trainer_classes = 0x38123;
  rival.evolutions = 0x40301;
  EXPECT_EQ(DescribeRival(rival),
            "Rival's team found by searching, its trainer table at 0x038123 and its evolutions "
            "at 0x040301");
  RivalPlaces unreadable;
  // found stays unset here, yet the text says the team was found: an unreadable species decides
  // the wording.
  unreadable.unreadable = 0x99;
  EXPECT_EQ(RivalTeamText(unreadable),
            "Rival's team found, but Tavirn cannot tell how Bayleef (99) evolves in this image, "
            "so his battles cannot be changed");
  StarterPlaces places;
  // The starters count as found, so the reason given is the rival's own.
  places.found_by = FoundBy::kKnownPlace;
  places.rival = unreadable;
  EXPECT_EQ(RivalUnavailableText(&places),
            "Unavailable: Tavirn cannot tell how Bayleef (99) evolves in this image, so the "
            "rival's battles cannot be changed");
}

}  // namespace
}  // namespace tavirn
