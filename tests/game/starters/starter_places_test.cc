// Finding the starters by reading the lab's pick-up scripts: at the
// English releases' places, elsewhere by searching, and never when the
// image does not hold exactly three scripts of one engine.

#include "game/starters/starter_places.h"

#include <gtest/gtest.h>

#include <tuple>

#include "game/facts/engine.h"
#include "game/starters/lab_scripts.h"
#include "image/image_file.h"
#include "image/search_window.h"
#include "support/finding_test.h"
#include "support/lab_listing.h"
#include "support/temp_image.h"

namespace tavirn {
namespace {

// Where the starters were found, and how: the places without the bytes
// the load kept of them.
std::tuple<FoundBy, Engine, std::array<std::uint64_t, kSlotCount>> Where(
    const StarterPlaces& places) {
  // The literals compared against leave the remaining members empty, while a real load may fill
  // them, so comparing whole StarterPlaces would mix two questions.
  return {places.found_by, places.engine, places.scripts};
}

using test::Bytes;

constexpr std::array<StarterSlot, kSlotCount> kStarters{{{0x9B, 5}, {0x9E, 6}, {0x98, 7}}};

// Each ball of scripts at `at` hands over its starter where `places` say,
// as the find read it.
void ExpectHandedOver(const StarterPlaces& places,
                      const std::array<std::uint64_t, kSlotCount>& at) {
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    EXPECT_EQ(places.SpeciesOffset(i), at[i] + test::kGiveSpecies);
    EXPECT_EQ(places.LevelOffset(i), at[i] + test::kGiveLevel);
    EXPECT_EQ(places.ItemOffset(i), at[i] + test::kGiveItem);
    EXPECT_EQ(places.HeldSpecies(places.SpeciesOffset(i)), kStarters[i].species);
    EXPECT_EQ(places.HeldByte(places.LevelOffset(i)), kStarters[i].level);
  }
}

class StarterPlacesTest : public test::FindingTest {};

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
    const StarterPlaces places = Find(c.image);
    EXPECT_EQ(Where(places), Where({FoundBy::kKnownPlace, c.engine, c.scripts, {}, {}, {}}));
    ExpectHandedOver(places, c.scripts);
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
    const StarterPlaces places = Find(image);
    EXPECT_EQ(Where(places), Where({FoundBy::kSearch, c.engine, scripts, {}, {}, {}}));
    ExpectHandedOver(places, scripts);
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
    const StarterPlaces places = Find(c.image);
    EXPECT_FALSE(places.found());
    EXPECT_FALSE(ReadLabScripts(places).found);
  }
  // One command byte changed in one script, at the English places: the
  // opening, the cry's high byte, the hand-over.
  for (std::size_t position : {std::size_t{0}, std::size_t{3}, std::size_t{15}, std::size_t{47}}) {
    Bytes image = test::CrystalImageBytes(kStarters);
    image[test::kCrystalScripts[1] + position] ^= 0x01;
    EXPECT_FALSE(Find(image).found()) << "position " << position;
  }
}

TEST_F(StarterPlacesTest, TheSearchStopsAtTheLargestCartridgeSize) {
  // A lab past the first 8 MiB of a larger file is not looked at; one
  // that ends there is.
  Bytes image = test::PatternBytes(kSearchLimit + 0x10000);
  test::PutLab(image, Engine::kGoldSilver, kSearchLimit, kStarters);
  EXPECT_FALSE(Find(image).found());
  image = test::PatternBytes(kSearchLimit + 0x10000);
  const auto inside = test::PutLab(image, Engine::kGoldSilver, kSearchLimit - 256, kStarters);
  EXPECT_EQ(Find(image).scripts, inside);
}

}  // namespace
}  // namespace tavirn
