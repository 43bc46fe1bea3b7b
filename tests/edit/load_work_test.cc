// The work of a load, whatever the image's bytes. An image crafted to keep
// the searches as busy as they can be, or such an image damaged at random,
// costs a few looks at each of its bytes, a bounded number of tables tried
// as a whole and of pictures decoded: never a look at every byte for every
// place a table could start.

#include <gtest/gtest.h>

#include <array>
#include <random>

#include "edit/image_summary.h"
#include "game/search/search_work.h"
#include "support/crafted_image.h"
#include "support/load_on_each_path.h"
#include "support/polished_image.h"
#include "support/temp_image.h"
#include "support/work_bounds.h"

namespace tavirn {
namespace {

using test::Bytes;

constexpr std::size_t kSize = std::size_t{4} << 20;

class LoadWorkTest : public ::testing::Test {
 protected:
  SearchWork LoadWork(const Bytes& bytes) {
    test::WriteFile(path_, bytes);
    ThisThreadsSearchWork() = {};
    InspectImage(path_);
    return ThisThreadsSearchWork();
  }

  // What the searches' design allows (support/work_bounds.h).
  static void ExpectBounded(const SearchWork& work) {
    EXPECT_LE(work.records, test::MostRecords(kSize));
    EXPECT_LE(work.tables, test::kMostTablesTried);
    EXPECT_LE(work.pictures, test::kMostPicturesDecoded);
  }

  test::TempDir dir_;
  std::string path_ = dir_.File("crafted.gbc");
};

TEST_F(LoadWorkTest, CraftedImagesCostABoundedAmount) {
  for (const test::Crafted& crafted : test::CraftedCases()) {
    SCOPED_TRACE(crafted.name);
    Bytes bytes(kSize, 0);
    crafted.fill(bytes);
    test::AddWhatSearchesNeed(bytes);
    ExpectBounded(LoadWork(bytes));
    // With no two-byte class table, the search for one of three-byte
    // pointers goes through the crafted bytes too.
    test::RemoveTwoByteClassTable(bytes);
    ExpectBounded(LoadWork(bytes));
    // A Japanese header has the names searched for in kana.
    test::SetHeader(bytes, "POKEMON_GLD", "AAUJ");
    ExpectBounded(LoadWork(bytes));
    // Polished Crystal's has its own scripts, names, rival's team and
    // pictures searched for.
    test::SetPolishedHeader(bytes);
    ExpectBounded(LoadWork(bytes));
    test::AddWhatPolishedSearchesNeed(bytes);
    ExpectBounded(LoadWork(bytes));
  }
  // Kana names everywhere: every run of entries a table, but for the
  // placeholders.
  Bytes kana(kSize, 0);
  for (std::size_t i = 0; i < kSize; ++i)
    kana[i] = std::array<std::uint8_t, 5>{0x9B, 0x8B, 0x06, 0x0F, 0x97}[i % 5];
  test::AddWhatSearchesNeed(kana);
  test::SetHeader(kana, "POKEMON_GLD", "AAUJ");
  ExpectBounded(LoadWork(kana));
}

TEST_F(LoadWorkTest, DamagedCraftedImagesCostABoundedAmount) {
  std::mt19937 rng(20261224);
  const auto& cases = test::CraftedCases();
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    // Stretches of several crafted kinds, then bytes changed at random.
    Bytes bytes(kSize, 0);
    for (std::size_t at = 0; at < kSize; at += 0x40000) {
      Bytes part(0x40000, 0);
      cases[rng() % cases.size()].fill(part);
      std::copy(part.begin(), part.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    }
    test::AddWhatSearchesNeed(bytes);
    if (round % 3 == 0) test::AddWhatPolishedSearchesNeed(bytes);
    for (int k = 0; k < 2000; ++k) bytes[rng() % kSize] = static_cast<std::uint8_t>(rng());
    ExpectBounded(LoadWork(bytes));
  }
}

TEST_F(LoadWorkTest, CraftedImagesLoadAlikeOnEachPathOfTheScans) {
  // The processor's paths differ in speed alone: the same refusals and
  // finds, for the same work, where the searches are busiest.
  for (const test::Crafted& crafted : test::CraftedCases()) {
    SCOPED_TRACE(crafted.name);
    Bytes bytes(kSize, 0);
    crafted.fill(bytes);
    test::AddWhatSearchesNeed(bytes);
    test::WriteFile(path_, bytes);
    test::ExpectLoadAlikeOnEachPath(path_);
    test::SetPolishedHeader(bytes);
    test::AddWhatPolishedSearchesNeed(bytes);
    test::WriteFile(path_, bytes);
    test::ExpectLoadAlikeOnEachPath(path_);
  }
}

}  // namespace
}  // namespace tavirn
