// Reading a species' front picture from an image: Gold and Silver's tables
// and Crystal's, the egg and Unown, and every way a hack or a damaged file
// can make the tables lie, each of which gives no picture.

#include "game/pictures/front_picture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/facts/engine.h"
#include "game/facts/tables.h"
#include "support/picture_image.h"
#include "support/temp_image.h"

namespace tavirn {
namespace {

using test::Bytes;
using test::PicturePlacement;

// Colours 0 and 3 are plain white and black, so a changed palette byte can only show in the two
// colours between them.
const std::array<Rgb, 4> kBulbasaurColours{Rgb{255, 255, 255}, Rgb{99, 255, 90}, Rgb{255, 82, 49},
                                           Rgb{0, 0, 0}};

// Gives each test a temporary file to hold an image. Tests build a consistent image with
// ImageWith, then read it as it is or damage it first, so that a failure comes from the one thing
// changed.
class FrontPictureTest : public ::testing::Test {
 protected:
  // The bytes are written before the file is opened, and the image goes out of scope with the
  // call, so the next case can overwrite the same path.
  FrontPictureResult Read(const Bytes& bytes, Engine tables, std::uint8_t species) {
    test::WriteFile(path_, bytes);
    ImageFile image(path_, ImageFile::Mode::kRead);
    return ReadFrontPicture(image, tables, species);
  }

  // Later writes go over earlier ones: filler, then the bank tables, then the entries and data of
  // this one species. The bank in place is the stored one, which the bank tables may turn into
  // another: Gold's 0x13 ends up as 0x1F.
  static Bytes ImageWith(Engine tables, std::uint8_t species, const PicturePlacement& place,
                         const Bytes& compressed = test::HandMadeCompressed()) {
    Bytes bytes = test::PatternBytes(test::kImageSize);
    test::SetBankTables(bytes, tables);
    test::SetFrontPicture(bytes, tables, species, place, compressed);
    return bytes;
  }

  // Must stay above path_, whose initialiser calls dir_.File; members are initialised in the order
  // they are declared.
  test::TempDir dir_;
  std::string path_ = dir_.File("image.gbc");
};

TEST_F(FrontPictureTest, DecodesFromEachEnginesTables) {
  // Crystal's data goes on with the frames of its animation.
  Bytes animated = test::HandMadeCompressed();
  animated.back() = 0x7F;  // Zero fill of 128 more bytes, then the end.
  // The stream's last byte was overwritten, so it needs a new end mark. It now decodes to more
  // bytes than the picture uses, and the extra ones must not change the pixels.
  animated.push_back(0xFF);
  struct Case {
    const char* name;
    Engine tables;
    std::uint8_t species;
    PicturePlacement place;
    Bytes compressed;
  } cases[] = {
      {"Gold, a fixed bank", Engine::kGoldSilver, 0x9B, {0x13, 0x5000}, {}},
      {"Gold, a bank as stored", Engine::kGoldSilver, 0x01, {0x1E, 0x6D6C}, {}},
      {"Gold, the egg", Engine::kGoldSilver, 0xFD, {0x14, 0x7A83}, {}},
      {"Gold, Unown", Engine::kGoldSilver, 0xC9, {0x1F, 0x4100}, {}},
      {"Crystal", Engine::kCrystal, 0x9B, {0x1D, 0x7D6D}, animated},
      {"Crystal, the egg", Engine::kCrystal, 0xFD, {0x1E, 0x5CAF}, {}},
      {"Crystal, Unown", Engine::kCrystal, 0xC9, {0x13, 0x5000}, {}},
      // Data that ends on the last byte of its bank.
      {"Gold, at a bank's end",
       Engine::kGoldSilver,
       0x10,
       {0x17, static_cast<std::uint16_t>(0x8000 - test::HandMadeCompressed().size())},
       {}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty stream in a case stands for the hand-made one. The loop variable is not const so
    // that it can be filled in here.
    if (c.compressed.empty()) c.compressed = test::HandMadeCompressed();
    FrontPictureResult result =
        Read(ImageWith(c.tables, c.species, c.place, c.compressed), c.tables, c.species);
    ASSERT_EQ(result.failure, PictureFailure::kNone);
    // Both checks are ASSERTs because the lines below dereference the picture.
    ASSERT_TRUE(result.picture.has_value());
    EXPECT_EQ(result.picture->picture, test::HandMadePixels());
    EXPECT_EQ(result.picture->colours, kBulbasaurColours);
  }
}

TEST_F(FrontPictureTest, TablesThatLieGiveNoPicture) {
  const Engine gs = Engine::kGoldSilver;
  const Bytes good = ImageWith(gs, 0x9B, {0x13, 0x5000});
  const std::uint64_t base = 0x51B0B + (0x9B - 1) * 0x20;
  const std::uint64_t pointer = 0x48000 + (0x9B - 1) * 6;
  const std::uint64_t data = 0x1F * 0x4000 + 0x1000;
  auto changed = [&](std::initializer_list<std::pair<std::uint64_t, std::uint8_t>> bytes) {
    Bytes image = good;
    for (auto [at, value] : bytes) image[at] = value;
    return image;
  };
  Bytes crossing = ImageWith(gs, 0x9B, {0x13, 0x7FF0});  // Runs past its bank.
  Bytes past_the_file = good;
  past_the_file.resize(data + 10);  // The data is cut off by the end of the file.
  Bytes too_long = ImageWith(gs, 0x9B, {0x13, 0x5000}, {0xEF, 0xFF, 0xFF});  // 1024 bytes.
  Bytes too_short = ImageWith(gs, 0x9B, {0x13, 0x5000}, {0xE0 | 3 << 2 | 1, 0x00, 0xFF});
  struct Case {
    const char* name;
    Bytes image;
    std::uint8_t species;
    PictureFailure failure;
  } cases[] = {
      {"species 0", good, 0x00, PictureFailure::kNotASpecies},
      {"species FC", good, 0xFC, PictureFailure::kNotASpecies},
      {"species FE", good, 0xFE, PictureFailure::kNotASpecies},
      {"species FF", good, 0xFF, PictureFailure::kNotASpecies},
      {"another species' base stats", changed({{base, 0x9C}}), 0x9B,
       PictureFailure::kTablesDoNotCheckOut},
      {"tables elsewhere", test::PatternBytes(test::kImageSize), 0x9B,
       PictureFailure::kTablesDoNotCheckOut},
      {"no egg code", good, 0xFD, PictureFailure::kTablesDoNotCheckOut},
      {"size 0", changed({{base + 0x11, 0x50}}), 0x9B, PictureFailure::kBadData},
      {"size 8", changed({{base + 0x11, 0x88}}), 0x9B, PictureFailure::kBadData},
      {"a bank past the file", changed({{pointer, 0x90}}), 0x9B, PictureFailure::kOutsideTheFile},
      {"an unused entry", changed({{pointer, 0xFF}, {pointer + 1, 0xFF}, {pointer + 2, 0xFF}}),
       0x9B, PictureFailure::kBadData},
      {"an address below the bank", changed({{pointer + 2, 0x3F}}), 0x9B, PictureFailure::kBadData},
      {"data running past its bank", crossing, 0x9B, PictureFailure::kBadData},
      {"data running past the file", past_the_file, 0x9B, PictureFailure::kBadData},
      {"output past 7 x 7 tiles", too_long, 0x9B, PictureFailure::kBadData},
      {"less than the picture", too_short, 0x9B, PictureFailure::kBadData},
      {"a copy before the start", changed({{data, 0x80}, {data + 1, 0x80}}), 0x9B,
       PictureFailure::kBadData},
      {"a table past the end of a short file", test::PatternBytes(0x8000), 0x9B,
       PictureFailure::kOutsideTheFile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FrontPictureResult result = Read(c.image, gs, c.species);
    EXPECT_EQ(result.failure, c.failure);
    EXPECT_FALSE(result.picture.has_value());
    // Read from the bytes a load holds, alike: a table or data past them
    // is refused, never read.
    result = ReadFrontPicture(std::span<const std::uint8_t>(c.image), EnglishPictureLayout(gs),
                              c.species);
    EXPECT_EQ(result.failure, c.failure);
    EXPECT_FALSE(result.picture.has_value());
  }
  // The bytes a load holds may end before the file does: a pointer table
  // past them is outside, as past the file.
  const std::span<const std::uint8_t> held(good.data(), pointer + 3);
  EXPECT_EQ(ReadFrontPicture(held, EnglishPictureLayout(gs), 0x9B).failure,
            PictureFailure::kOutsideTheFile);
  // Crystal's bank table has 24 entries.
  Bytes crystal = ImageWith(Engine::kCrystal, 0x9B, {0x1D, 0x7D6D});
  crystal[0x120000 + (0x9B - 1) * 6] = 0x12 + 24;
  EXPECT_EQ(Read(crystal, Engine::kCrystal, 0x9B).failure, PictureFailure::kBadData);
}

TEST_F(FrontPictureTest, EachPictureIsReadOncePerLoad) {
  Bytes image = ImageWith(Engine::kGoldSilver, 0x9B, {0x13, 0x5000});
  test::WriteFile(path_, image);
  FrontPictures pictures(path_, Engine::kGoldSilver);
  ASSERT_NE(pictures.Get(0x9B), nullptr);
  // A species without a picture gives null from an object that still serves the others.
  EXPECT_EQ(pictures.Get(0xFC), nullptr);

  // Changed on disk: the pictures of this load stay as they were read; the
  // next load reads them afresh.
  image[0xAD3D + 0x9B * 8] = 0x00;
  // The byte changed is in the palette table, which has eight bytes a species and, unlike the
  // tables above, an entry 0: hence 0x9B * 8 with no - 1. It is the low byte of the first stored
  // colour.
  test::WriteFile(path_, image);
  EXPECT_EQ(pictures.Get(0x9B)->colours, kBulbasaurColours);
  // The temporary lives until the end of the whole expression, so the pointer from Get is still
  // good when colours is compared.
  EXPECT_NE(FrontPictures(path_, Engine::kGoldSilver).Get(0x9B)->colours, kBulbasaurColours);
  EXPECT_EQ(FrontPictures().Get(0x9B), nullptr);  // No image.
  std::filesystem::remove(path_);
  // A file that cannot be opened gives null, just as having no path does.
  EXPECT_EQ(FrontPictures(path_, Engine::kGoldSilver).Get(0x9B), nullptr);
}

}  // namespace
}  // namespace tavirn
