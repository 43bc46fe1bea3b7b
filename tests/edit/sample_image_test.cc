// The sample image that scripts/make-sample-image writes for trying Tavirn
// out, in every form it comes in: each is found whole, starters, rival and
// pictures, as an image of that release would be.

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "edit/image_summary.h"
#include "edit/image_text.h"
#include "edit/starter_file.h"
#include "game/facts/engine.h"
#include "game/facts/rival.h"
#include "game/pictures/front_picture.h"
#include "support/load_on_each_path.h"
#include "support/saves.h"
#include "support/temp_image.h"

namespace tavirn {
namespace {

class SampleImageTest : public ::testing::Test {
 protected:
  std::string Make(const std::string& flags) {
    const std::string path = dir_.File("sample.gbc");
    const std::string command =
        "python3 '" TAVIRN_SOURCE_DIR "/scripts/make-sample-image' '" + path + "' " + flags;
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return path;
  }

  test::TempDir dir_;
};

TEST_F(SampleImageTest, EveryFormIsFoundWithItsPictures) {
  struct Case {
    const char* flags;
    const char* game;
    FoundBy found_by;
    Engine engine;
  } cases[] = {
      {"", "Pokémon Gold (English)", FoundBy::kKnownPlace, Engine::kGoldSilver},
      {"--silver", "Pokémon Silver (English)", FoundBy::kKnownPlace, Engine::kGoldSilver},
      {"--crystal", "Pokémon Crystal (English)", FoundBy::kKnownPlace, Engine::kCrystal},
      {"--moved", "Pokémon Gold (English)", FoundBy::kSearch, Engine::kGoldSilver},
      {"--crystal --moved", "Pokémon Crystal (English)", FoundBy::kSearch, Engine::kCrystal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    const std::string path = Make(c.flags);
    const ImageSummary summary = InspectImage(path);
    EXPECT_EQ(DescribeGame(summary.header), c.game);
    EXPECT_EQ(summary.places.found_by, c.found_by);
    EXPECT_EQ(summary.places.engine, c.engine);
    EXPECT_TRUE(summary.places.rival.found);
    // His stages, found in the image, are those of the English releases.
    for (std::size_t i = 0; i < kRivalParties; ++i) {
      const std::size_t n = i < 15 ? i + 1 : i - 14;  // In class 9, then class 42.
      const int english = i >= 15 || n == 10 || n >= 12 ? 3 : n <= 3 ? 1 : 2;
      EXPECT_EQ(summary.places.rival.parties[i].stage, english) << i;
    }
    EXPECT_EQ(summary.starters.slots[0].species, "9B");
    // The tables are where the English releases keep them, moved or not.
    EXPECT_FALSE(summary.pictures.searched);
    FrontPictures pictures(path, summary.pictures);
    // The three starters, Ho-Oh, Pikachu, Unown and the egg.
    for (std::uint8_t species : {0x9B, 0x9E, 0x98, 0xFA, 0x19, 0xC9, 0xFD}) {
      const FrontPicture* front = pictures.Get(species);
      ASSERT_NE(front, nullptr) << int{species};
      EXPECT_EQ(front->picture.width, 40);
    }
    EXPECT_EQ(pictures.Get(0x01), nullptr);  // No picture was drawn for it.
  }
}

TEST_F(SampleImageTest, ARoundTripOfTheRivalGivesTheImageBack) {
  // Pikachu, Bulbasaur and Eevee, whose lines are shorter or branch, and
  // back: every party regains the stage it had, his Quilava at level 32
  // included.
  for (const char* flags : {"", "--crystal", "--moved"}) {
    SCOPED_TRACE(flags);
    const std::string path = Make(flags);
    const test::Bytes original = test::ReadFile(path);
    const SaveOptions both{.update_lab = true, .update_rival = true};
    test::SaveStarters(path, {{{{"19", "5"}, {"1", "5"}, {"85", "5"}}}}, InspectImage(path).places,
                       both);
    const ImageSummary changed = InspectImage(path);
    ASSERT_TRUE(changed.places.rival.found);
    EXPECT_EQ(changed.starters.slots[2].species, "85");
    EXPECT_NE(test::ReadFile(path), original);
    test::SaveStarters(path, {{{{"9B", "5"}, {"9E", "5"}, {"98", "5"}}}}, changed.places, both);
    EXPECT_EQ(test::ReadFile(path), original);
  }
}

TEST_F(SampleImageTest, EveryFormLoadsAlikeOnEachPathOfTheScans) {
  // Found where the releases keep it and by searching, in each language,
  // whole and with bytes changed at random: the processor's paths differ
  // in speed alone.
  std::mt19937 rng(20270103);
  for (const char* flags : {"", "--moved", "--crystal --moved", "--japanese", "--polished --moved",
                            "--polished --german"}) {
    SCOPED_TRACE(flags);
    const std::string path = Make(flags);
    test::ExpectLoadAlikeOnEachPath(path);
    test::Bytes bytes = test::ReadFile(path);
    for (int k = 0; k < 2000; ++k) bytes[rng() % bytes.size()] = static_cast<std::uint8_t>(rng());
    test::WriteFile(path, bytes);
    test::ExpectLoadAlikeOnEachPath(path);
  }
}

}  // namespace
}  // namespace tavirn
