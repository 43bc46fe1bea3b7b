// Finding the tables the pictures are drawn from: where the English
// releases keep them, and elsewhere by their shape, as translations and
// hacks move them; never a table that lies, does not decode to its sizes
// or fits twice.

#include "game/pictures/picture_tables.h"

#include <gtest/gtest.h>

#include <random>

#include "game/facts/engine.h"
#include "game/facts/english_places.h"
#include "support/picture_image.h"
#include "support/temp_image.h"

namespace tavirn {
namespace {

using test::Bytes;
using test::PictureTablePlaces;

constexpr Engine kGs = Engine::kGoldSilver;

// Every table a few bytes or a bank from where English Gold keeps it.
constexpr PictureTablePlaces kMoved{0x48012, 0x7C030, 0x51B10, 0xAD40, 0x5187D, 0x517C7};

Bytes GoldWithPictures(const PictureTablePlaces& at) {
  Bytes bytes = test::PatternBytes(test::kImageSize);
  test::SetSamplePictures(bytes, kGs, at);
  return bytes;
}

PictureLayout LayoutAt(const PictureTablePlaces& at, bool searched) {
  return {kGs,         at.pointers, at.unown, at.base_stats, at.palettes,
          at.bank_fix, at.egg_code, false,    searched};
}

class PictureTablesTest : public ::testing::Test {
 protected:
  PictureLayout Find(const Bytes& bytes, Engine engine = kGs) {
    test::WriteFile(path_, bytes);
    ImageFile image(path_, ImageFile::Mode::kRead);
    SearchWindow window(image);
    return FindPictureLayout(image, window, engine);
  }
  FrontPictureResult Read(const PictureLayout& layout, std::uint8_t species) {
    ImageFile image(path_, ImageFile::Mode::kRead);
    return ReadFrontPicture(image, layout, species);
  }

  test::TempDir dir_;
  std::string path_ = dir_.File("pictures.gbc");
};

TEST_F(PictureTablesTest, TablesAreFoundWhereverTheyAreAndGiveTheSamePictures) {
  struct Case {
    const char* name;
    PictureTablePlaces at;
    bool searched;
  } cases[] = {{"where English Gold keeps them", test::EnglishPlaces(kGs), false},
               {"moved, as a translation moves them", kMoved, true},
               {"in other banks, as a hack may put them",
                {0xC0006, 0xC4018, 0x91B0B, 0x2AD3D, 0x91878, 0x917C2},
                true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PictureLayout layout = Find(GoldWithPictures(c.at));
    EXPECT_EQ(layout, LayoutAt(c.at, c.searched));
    for (std::uint8_t species : {0x01, 0x9B, 0xFD, 0xC9}) {
      const FrontPictureResult result = Read(layout, species);
      ASSERT_EQ(result.failure, PictureFailure::kNone) << int{species};
      EXPECT_EQ(result.picture->picture, test::HandMadePixels());
      const Rgb first = species == 0x01 ? Rgb{99, 255, 90} : Rgb{255, 0, 0};
      EXPECT_EQ(result.picture->colours[1], first);
    }
    EXPECT_EQ(Read(layout, 0x03).picture->picture.width, 56);
  }
}

TEST_F(PictureTablesTest, WithoutABankFixTheStoredBanksAreTried) {
  // Some hacks drop the bank fix and store each picture's real bank.
  Bytes bytes = GoldWithPictures(kMoved);
  std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(kMoved.bank_fix), 7, 0x00);
  Bytes stored_as_real = bytes;
  auto store_real_banks = [&](std::uint64_t table, std::size_t entries) {
    for (std::size_t k = 0; k < 2 * entries; ++k) {
      std::uint8_t& bank = stored_as_real[table + 3 * k];
      if (bank != 0xFF) bank = test::RealBankOf(kGs, bank);
    }
  };
  store_real_banks(kMoved.pointers, 251);
  store_real_banks(kMoved.unown, 26);
  const PictureLayout layout = Find(stored_as_real);
  EXPECT_FALSE(layout.bank_fix.has_value());
  EXPECT_TRUE(layout.banks_as_stored);
  EXPECT_EQ(layout.pointers, kMoved.pointers);
  EXPECT_EQ(layout.unown_pointers, kMoved.unown);
  for (std::uint8_t species : {0x01, 0x9B, 0xC9}) {
    const FrontPictureResult result = Read(layout, species);
    ASSERT_EQ(result.failure, PictureFailure::kNone) << int{species};
    EXPECT_EQ(result.picture->picture, test::HandMadePixels());
  }
  // Banks that still need a fix give no pictures that decode: no table.
  const PictureLayout unfixed = Find(bytes);
  EXPECT_FALSE(unfixed.pointers.has_value());
  EXPECT_FALSE(unfixed.unown_pointers.has_value());
}

TEST_F(PictureTablesTest, CrystalTablesAreTakenAsTheGameHoldsThem) {
  // Crystal's main table runs on to the egg, whose entry has no back
  // picture, past 0xFC, which is unused like Unown's own entry.
  constexpr Engine kCrystal = Engine::kCrystal;
  struct Case {
    const char* name;
    PictureTablePlaces at;
    bool searched;
  } cases[] = {{"where English Crystal keeps them", test::EnglishPlaces(kCrystal), false},
               {"moved", {0x120012, 0x124030, 0x51430, 0xA8D0, 0x511DA, 0}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes bytes = test::PatternBytes(test::kImageSize);
    test::SetSamplePictures(bytes, kCrystal, c.at);
    ASSERT_EQ(std::vector<std::uint8_t>(bytes.begin() + c.at.pointers + 0xFC * 6 - 6,
                                        bytes.begin() + c.at.pointers + 0xFD * 6),
              std::vector<std::uint8_t>(
                  {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x14, 0x90, 0x7A, 0xFF, 0xFF, 0xFF}));
    const PictureLayout layout = Find(bytes, kCrystal);
    EXPECT_EQ(layout,
              (PictureLayout{kCrystal, c.at.pointers, c.at.unown, c.at.base_stats, c.at.palettes,
                             c.at.bank_fix, std::nullopt, false, c.searched}));
    for (std::uint8_t species : {0x01, 0x9B, 0xFD, 0xC9}) {
      const FrontPictureResult result = Read(layout, species);
      ASSERT_EQ(result.failure, PictureFailure::kNone) << int{species};
      EXPECT_EQ(result.picture->picture, test::HandMadePixels());
    }
  }
  // A back picture missing anywhere but at the egg is no such table.
  Bytes missing = test::PatternBytes(test::kImageSize);
  test::SetSamplePictures(missing, kCrystal, test::EnglishPlaces(kCrystal));
  std::fill_n(missing.begin() + 0x120000 + (0x9B - 1) * 6 + 3, 3, 0xFF);
  EXPECT_FALSE(Find(missing, kCrystal).pointers.has_value());
}

TEST_F(PictureTablesTest, UnownsTableIsFoundWhereAHackMovedIt) {
  // A Crystal hack moved Unown's 26 letters from the start of bank 0x49 to
  // the start of bank 0x5A and left the old place as free space, all 0xFF,
  // which has the shape of 26 unused entries. After the letters come 13
  // entries of its own, 39 in all.
  constexpr Engine kCrystal = Engine::kCrystal;
  PictureTablePlaces at = test::EnglishPlaces(kCrystal);
  ASSERT_EQ(at.unown, 0x124000u);
  at.unown = 0x5A * 0x4000;
  Bytes bytes = test::PatternBytes(test::kImageSize);
  test::SetSamplePictures(bytes, kCrystal, at);
  std::fill_n(bytes.begin() + 0x124000, 0x400, 0xFF);
  for (std::size_t entry = 26; entry < 39; ++entry) {
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at.unown), 6,
                bytes.begin() + static_cast<std::ptrdiff_t>(at.unown + entry * 6));
  }
  // Before it, the trainers' pictures: 67 pointers of three bytes to a 7 x
  // 7 picture (stored bank 0x13, real 0x49), which read two at a time fit
  // the shape of fronts and backs at many places, but whose "backs" are
  // no backs: 7 x 7 tiles.
  test::PutBytes(bytes, 0x127000, {0xEB, 0x0F, 0xF0, 0x0F, 0xFF});
  for (std::size_t trainer = 0; trainer < 67; ++trainer) {
    test::PutBytes(bytes, 0x128000 + 3 * trainer, {0x13, 0x00, 0x70});
  }
  const PictureLayout layout = Find(bytes, kCrystal);
  EXPECT_EQ(layout.unown_pointers, std::optional<std::uint64_t>(at.unown));
  EXPECT_TRUE(layout.searched);
  const FrontPictureResult unown = Read(layout, 0xC9);
  ASSERT_EQ(unown.failure, PictureFailure::kNone);
  EXPECT_EQ(unown.picture->picture, test::HandMadePixels());
  // The other tables stay where the English release keeps them.
  EXPECT_EQ(layout.pointers, std::optional<std::uint64_t>(0x120000));
  EXPECT_EQ(layout.base_stats, std::optional<std::uint64_t>(at.base_stats));
}

TEST_F(PictureTablesTest, TablesThatLieOrFitTwiceAreNotTaken) {
  auto copy = [](Bytes& bytes, std::uint64_t from, std::size_t length, std::uint64_t to) {
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(from), length,
                bytes.begin() + static_cast<std::ptrdiff_t>(to));
  };
  struct Case {
    const char* name;
    std::function<void(Bytes&)> damage;
    std::function<bool(const PictureLayout&)> not_found;
  } cases[] = {
      {"two base-stats tables", [&](Bytes& b) { copy(b, kMoved.base_stats, 251 * 0x20, 0x150000); },
       [](const PictureLayout& l) { return !l.base_stats; }},
      {"base stats naming another species",
       [](Bytes& b) { b[kMoved.base_stats + 100 * 0x20] = 0x01; },
       [](const PictureLayout& l) { return !l.base_stats; }},
      {"two palette tables with Bulbasaur's colours",
       [&](Bytes& b) { copy(b, kMoved.palettes, 256 * 8, 0x150000); },
       [](const PictureLayout& l) { return !l.palettes; }},
      {"a colour with its top bit set", [](Bytes& b) { b[kMoved.palettes + 200 * 8 + 3] = 0x80; },
       [](const PictureLayout& l) { return !l.palettes; }},
      {"pictures that do not decode to their sizes",
       [](Bytes& b) { b[kMoved.base_stats + 0x11] = 0x66; },  // Species 1 said to be 6 x 6.
       [](const PictureLayout& l) { return !l.pointers; }},
      {"two pointer tables that decode",
       [&](Bytes& b) { copy(b, kMoved.pointers, 251 * 6, 0x150000); },
       [](const PictureLayout& l) { return !l.pointers; }},
      {"an Unown letter that does not decode",
       [](Bytes& b) { b[kMoved.unown + 25 * 6 + 2] = 0x30; },
       [](const PictureLayout& l) { return !l.unown_pointers; }},
      {"two egg codes in the bank of the base stats",
       [&](Bytes& b) { copy(b, kMoved.egg_code, 5, 0x51A00); },
       [](const PictureLayout& l) { return !l.egg_code; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes image = GoldWithPictures(kMoved);
    c.damage(image);
    const PictureLayout layout = Find(image);
    EXPECT_TRUE(c.not_found(layout));
    EXPECT_EQ(Read(layout, 0x9B).picture.has_value(),
              layout.base_stats && layout.palettes && layout.pointers);
  }
  // Bulbasaur recoloured where the English releases keep the palettes: the
  // table is taken there, by its shape.
  Bytes recoloured = GoldWithPictures(test::EnglishPlaces(kGs));
  recoloured[0xAD3D + 8] = 0x00;
  EXPECT_EQ(Find(recoloured).palettes, std::optional<std::uint64_t>(0xAD3D));
}

// What each table must hold for a picture to be read, checked where the
// tables are taken as they stand: a side the game draws, the egg's code,
// a bank fix without a bank fixed twice, and an entry unused only where
// both its bytes say so.
TEST_F(PictureTablesTest, EachTableIsCheckedBeforeAPictureIsRead) {
  const PictureTablePlaces at = test::EnglishPlaces(kGs);
  const Bytes image = GoldWithPictures(at);
  PictureLayout layout = Find(image);
  ASSERT_EQ(layout, LayoutAt(at, false));

  // A 252nd species whose record gives a side of no tiles, in Crystal,
  // whose data goes on past a picture: no picture the game draws.
  {
    const PictureTablePlaces crystal = test::EnglishPlaces(Engine::kCrystal);
    Bytes sides = test::PatternBytes(test::kImageSize);
    test::SetSamplePictures(sides, Engine::kCrystal, crystal);
    PictureLayout more = Find(sides, Engine::kCrystal);
    more.creatures = 0xFC;
    sides[crystal.base_stats + 251 * 0x20] = 0xFC;
    sides[crystal.base_stats + 251 * 0x20 + 0x11] = 0x50;
    test::PutBytes(sides, crystal.pointers + 251 * 6, {0x13, 0x00, 0x50, 0x13, 0x00, 0x51});
    test::WriteFile(path_, sides);
    EXPECT_EQ(Read(more, 0x01).failure, PictureFailure::kNone);
    EXPECT_EQ(Read(more, 0xFC).failure, PictureFailure::kBadData);
  }

  // The egg's code: ld hl, address; ld a, bank, and nothing else.
  for (std::size_t byte : {0u, 3u}) {
    SCOPED_TRACE(byte);
    Bytes egg = image;
    egg[at.egg_code + byte] ^= 0x01;
    test::WriteFile(path_, egg);
    EXPECT_EQ(Read(layout, 0xFD).failure, PictureFailure::kTablesDoNotCheckOut);
    EXPECT_FALSE(Find(egg).egg_code == at.egg_code);
  }

  // A bank fix that fixes one stored bank twice is none, where the release
  // keeps it or anywhere else.
  Bytes twice = image;
  test::PutBytes(twice, at.bank_fix, {0x13, 0x1F, 0x13, 0x20, 0x1F, 0x2E, 0xFF});
  EXPECT_NE(Find(twice).bank_fix, std::optional<std::uint64_t>(at.bank_fix));

  // An entry whose first byte alone is FF is no unused entry: a pointer
  // table searched for is checked there, and its picture does not decode.
  Bytes half = GoldWithPictures(kMoved);
  ASSERT_EQ(Find(half).pointers, std::optional<std::uint64_t>(kMoved.pointers));
  half[kMoved.pointers + (0x02 - 1) * 6] = 0xFF;
  EXPECT_FALSE(Find(half).pointers.has_value());
}

TEST_F(PictureTablesTest, RandomDamageNeverReadsOutsideTheImage) {
  // Smaller than a game so that every round writes little; the tables and
  // pictures of English Gold all lie in its first half megabyte.
  Bytes clean = GoldWithPictures(kMoved);
  clean.resize(0x80000);
  std::mt19937 rng(20261222);
  for (int round = 0; round < 60; ++round) {
    Bytes image = clean;
    for (int k = 0; k < 1 + static_cast<int>(rng() % 40); ++k) {
      const std::uint64_t tables[] = {kMoved.pointers, kMoved.unown,    kMoved.base_stats,
                                      kMoved.palettes, kMoved.bank_fix, kMoved.egg_code};
      const std::uint64_t near = tables[rng() % 6] + rng() % 0x600;
      image[near % image.size()] = static_cast<std::uint8_t>(rng());
    }
    if (rng() % 4 == 0) image.resize(0x40000 + rng() % 0x40000);
    const PictureLayout layout = Find(image);
    for (std::uint8_t species : {0x01, 0x02, 0x03, 0x9B, 0xC9, 0xFD, 0xFB}) {
      const FrontPictureResult result = Read(layout, species);
      if (result.picture) {
        EXPECT_EQ(result.picture->picture.pixels.size(),
                  static_cast<std::size_t>(result.picture->picture.width *
                                           result.picture->picture.height));
      }
    }
  }
}

}  // namespace
}  // namespace tavirn
