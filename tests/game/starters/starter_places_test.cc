// Finding the starters by reading the lab's pick-up scripts: at the
// English releases' places, elsewhere by searching, and never when the
// image does not hold exactly three scripts of one engine. And the save
// that writes only where the load found them.

#include "game/starters/starter_places.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "edit/image_summary.h"
#include "edit/image_text.h"
#include "edit/starter_file.h"
#include "game/facts/engine.h"
#include "image/starter_error.h"
#include "support/error_of.h"
#include "support/temp_image.h"

namespace tavirn {
namespace {

// Where the starters were found, and how: the places without the bytes
// the load kept of them.
std::tuple<FoundBy, Engine, std::array<std::uint64_t, kSlotCount>> Where(
    const StarterPlaces& places) {
  return {places.found_by, places.engine, places.scripts};
}

using test::Bytes;

constexpr std::array<StarterSlot, kSlotCount> kStarters{{{0x9B, 5}, {0x9E, 6}, {0x98, 7}}};
const StarterTexts kEdited{{{{"19", "60"}, {"1", "10"}, {"FD", "100"}}}};

using test::ErrorOf;

// `image` as a save of kEdited leaves it when the scripts are at `at`.
Bytes SavedAt(const Bytes& image, const std::array<std::uint64_t, kSlotCount>& at) {
  const std::array<StarterSlot, kSlotCount> edited{{{0x19, 60}, {0x01, 10}, {0xFD, 100}}};
  Bytes saved = image;
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    saved[at[i] + test::kGiveSpecies] = edited[i].species;
    saved[at[i] + test::kGiveLevel] = edited[i].level;
  }
  return test::WithChecksumMoved(image, saved);
}

class StarterPlacesTest : public ::testing::Test {
 protected:
  ImageSummary Load(const Bytes& bytes) {
    test::WriteFile(path_, bytes);
    return InspectImage(path_);
  }

  test::TempDir dir_;
  std::string path_ = dir_.File("image.gbc");
};

TEST_F(StarterPlacesTest, EnglishReleasesAreFoundWhereTheyKeepThem) {
  Bytes silver = test::GoldImageBytes(kStarters);
  test::SetHeader(silver, "POKEMON_SLV", "AAXE");
  Bytes crystal11 = test::CrystalImageBytes(kStarters);
  test::SetHeader(crystal11, "PM_CRYSTAL", "BYTE", 1);
  struct Case {
    const char* name;
    Bytes image;
    Engine engine;
    std::array<std::uint64_t, kSlotCount> scripts;
  } cases[] = {
      {"Gold", test::GoldImageBytes(kStarters), Engine::kGoldSilver, test::kGoldSilverScripts},
      {"Silver", silver, Engine::kGoldSilver, test::kGoldSilverScripts},
      {"Crystal", test::CrystalImageBytes(kStarters), Engine::kCrystal, test::kCrystalScripts},
      {"Crystal 1.1", crystal11, Engine::kCrystal, test::kCrystalScripts},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ImageSummary summary = Load(c.image);
    EXPECT_EQ(Where(summary.places),
              Where({FoundBy::kKnownPlace, c.engine, c.scripts, {}, {}, {}}));
    EXPECT_EQ(summary.starters, test::Holding({{{{"9B", "5"}, {"9E", "6"}, {"98", "7"}}}}));

    SaveStarters(path_, kEdited, summary.places);
    EXPECT_EQ(test::ReadFile(path_), SavedAt(c.image, c.scripts));
    EXPECT_EQ(LoadStarters(path_), test::Holding(kEdited));
  }
}

TEST_F(StarterPlacesTest, ScriptsMovedElsewhereAreFoundBySearching) {
  // The whole lab moved, its pointers with it, as a translation's longer
  // texts move it.
  struct Case {
    const char* name;
    Engine engine;
    std::uint64_t lab;
  } cases[] = {
      {"Gold hack", Engine::kGoldSilver, 0x1A0000},
      {"other Crystal release", Engine::kCrystal, 0x079000},
      {"Gold lab moved back", Engine::kGoldSilver, test::kGoldSilverScripts[0] - 0x61},
      {"Crystal lab moved on", Engine::kCrystal, test::kCrystalScripts[0] + 0x35},
      // At the start of bank 1, and up to the very end of its bank: a
      // script runs in its bank.
      {"at the start of bank 1", Engine::kGoldSilver, 0x4000},
      {"at the end of a bank", Engine::kGoldSilver, 0x10000 - 256},
      {"last place searched", Engine::kCrystal, test::kImageSize - 257},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes image = test::PatternBytes(test::kImageSize);
    const auto scripts = test::PutLab(image, c.engine, c.lab, kStarters);
    ImageSummary summary = Load(image);
    EXPECT_EQ(Where(summary.places), Where({FoundBy::kSearch, c.engine, scripts, {}, {}, {}}));
    EXPECT_EQ(summary.starters.slots[2], (SlotTexts{"98", "7", "AD"}));

    SaveStarters(path_, kEdited, summary.places);
    EXPECT_EQ(test::ReadFile(path_), SavedAt(image, scripts));
  }
}

TEST_F(StarterPlacesTest, AnythingButThreeBallsOfOneLabIsNotFound) {
  const Engine gs = Engine::kGoldSilver;
  const test::Lab& gold = test::EnglishLab(gs);
  const test::Lab& crystal = test::EnglishLab(Engine::kCrystal);
  auto with_lab = [](const test::Lab& lab, std::uint64_t at = 0x1A0000) {
    Bytes image = test::PatternBytes(test::kImageSize);
    test::PutLab(image, lab, at);
    return image;
  };
  auto renamed = [](test::LabScript script, const std::string& name) {
    script.name = name;
    return script;
  };
  test::Lab two = gold;
  two.scripts.erase(two.scripts.begin() + 2);  // No Chikorita.
  test::Lab four = gold;
  four.Insert(renamed(gold.Script(test::kBallScripts[0]), "FourthPokeBallScript"),
              "DidntChooseStarterScript");
  // A ball of the other engine's, opening alike.
  test::Lab other_engine = gold;
  other_engine.Insert(renamed(crystal.Script(test::kBallScripts[0]), "CrystalPokeBallScript"),
                      "DidntChooseStarterScript");
  test::Lab two_and_other = gold;
  two_and_other.Script(test::kBallScripts[2]) = crystal.Script(test::kBallScripts[2]);
  // Cyndaquil's script runs on into Totodile's, whose bytes a save would
  // then overwrite with Cyndaquil's.
  test::Lab shared = gold;
  test::LabScript& totodile = shared.Script(test::kBallScripts[1]);
  test::LabScript rest{"TotodileRest", {totodile.commands.begin() + 2, totodile.commands.end()}};
  totodile.commands.resize(2);
  shared.Insert(rest, test::kBallScripts[2]);
  test::LabScript& cyndaquil = shared.Script(test::kBallScripts[0]);
  cyndaquil.commands.resize(2);
  cyndaquil.commands.push_back({0x03, "sjump", {}, "TotodileRest"});
  struct Case {
    const char* name;
    Bytes image;
  } cases[] = {
      {"none", test::PatternBytes(test::kImageSize)},
      {"two", with_lab(two)},
      {"four", with_lab(four)},
      {"three and one of the other engine", with_lab(other_engine)},
      {"two and one of the other engine", with_lab(two_and_other)},
      {"sharing what a save writes", with_lab(shared)},
      {"in the header", with_lab(gold, 0x100)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ImageSummary summary = Load(c.image);
    EXPECT_FALSE(summary.places.found());
    EXPECT_FALSE(summary.lab.found);
  }
  // One command byte changed in one script, at the English places: the
  // opening, the cry's high byte, the hand-over.
  for (std::size_t position : {std::size_t{0}, std::size_t{3}, std::size_t{15}, std::size_t{47}}) {
    Bytes image = test::CrystalImageBytes(kStarters);
    image[test::kCrystalScripts[1] + position] ^= 0x01;
    EXPECT_FALSE(Load(image).places.found()) << "position " << position;
  }
}

TEST_F(StarterPlacesTest, TheSearchStopsAtTheLargestCartridgeSize) {
  // A lab past the first 8 MiB of a larger file is not looked at; one
  // that ends there is.
  Bytes image = test::PatternBytes(kSearchLimit + 0x10000);
  test::PutLab(image, Engine::kGoldSilver, kSearchLimit, kStarters);
  EXPECT_FALSE(Load(image).places.found());
  image = test::PatternBytes(kSearchLimit + 0x10000);
  const auto inside = test::PutLab(image, Engine::kGoldSilver, kSearchLimit - 256, kStarters);
  EXPECT_EQ(Load(image).places.scripts, inside);
}

TEST_F(StarterPlacesTest, WhereTheyWereNotFoundASaveWritesOnlyWhenAllowed) {
  Bytes image = test::PatternBytes(test::kImageSize);
  test::SetStarters(image, kStarters);
  ImageSummary summary = Load(image);
  EXPECT_EQ(summary.starters, test::Holding({{{{"9B", "5"}, {"9E", "6"}, {"98", "7"}}}}));

  std::string refused = ErrorOf([&] { SaveStarters(path_, kEdited, summary.places); });
  EXPECT_NE(refused.find("did not find the starters in \"" + path_ + "\""), std::string::npos)
      << refused;
  EXPECT_EQ(test::ReadFile(path_), image);

  Bytes expected = image;
  test::SetStarters(expected, {{{0x19, 60}, {0x01, 10}, {0xFD, 100}}});
  expected = test::WithChecksumMoved(image, expected);
  EXPECT_EQ(SaveStarters(path_, kEdited, summary.places, {.write_when_not_found = true}),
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
  one_missing[SlotTable[1].species_offset - 1] = 0x2E;
  for (const Bytes& image : {crystal, one_missing}) {
    ImageSummary summary = Load(image);
    EXPECT_FALSE(summary.places.changeable());
    EXPECT_EQ(summary.starters, StarterTexts{});
    EXPECT_TRUE(summary.places.held.empty());
    for (const SaveOptions& options : {SaveOptions{}, SaveOptions{.write_when_not_found = true}}) {
      const std::string refused =
          ErrorOf([&] { SaveStarters(path_, kEdited, summary.places, options); });
      EXPECT_EQ(refused, "Tavirn cannot find the starters in \"" + path_ +
                             "\", so it cannot change it. Nothing was saved.");
      EXPECT_EQ(ErrorOf([&] { SaveStarters(path_, kEdited, options); }), refused);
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
    StarterPlaces places = Load(c.loaded).places;
    test::WriteFile(path_, c.replaced_by);
    std::string message =
        ErrorOf([&] { SaveStarters(path_, kEdited, places, {.write_when_not_found = true}); });
    EXPECT_NE(message.find("has changed since it was loaded"), std::string::npos) << message;
    EXPECT_NE(message.find("Load the image again"), std::string::npos) << message;
    EXPECT_EQ(test::ReadFile(path_), c.replaced_by);
  }
}

TEST_F(StarterPlacesTest, AShortFileThatHoldsTheScriptsLoadsAndSaves) {
  Bytes image = test::PatternBytes(0x8000);
  const auto at = test::PutLab(image, Engine::kCrystal, 0x4000, kStarters);
  ImageSummary summary = Load(image);
  ASSERT_TRUE(summary.places.found());
  SaveStarters(path_, kEdited, summary.places);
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
  EXPECT_EQ(DescribePlaces(
                {FoundBy::kSearch, Engine::kCrystal, {0x79000, 0x79042, 0x1FFF00}, {}, {}, {}}),
            "Starters found by searching, at 0x079000, 0x079042 and 0x1FFF00");
  EXPECT_EQ(DescribePlaces(
                {FoundBy::kKnownPlace, Engine::kGoldSilver, test::kGoldSilverScripts, {}, {}, {}}),
            "Starters at the usual places, 0x1800C6, 0x180108 and 0x180144");
  StarterPlaces blind;
  blind.blind_writable = true;
  EXPECT_EQ(DescribePlaces(blind),
            "The starters of this image were not found, so a save may overwrite something else");
  EXPECT_EQ(DescribePlaces({}),
            "Tavirn cannot find the starters in this image, so it cannot change it");
}

}  // namespace
}  // namespace tavirn
