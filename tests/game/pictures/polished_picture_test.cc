// Polished Crystal 3.2's pictures: its own compression on hand-made streams,
// each of its new commands and counts against what they write, the hack's own
// sizes of a decoded front picture; its tables found where its releases
// keep them and elsewhere; and the starters drawn, in their colours.

#include <gtest/gtest.h>

#include <random>

#include "game/facts/engine.h"
#include "game/facts/english_places.h"
#include "game/facts/species.h"
#include "game/facts/tables.h"
#include "game/pictures/front_picture.h"
#include "game/pictures/polished_codec.h"
#include "game/pictures/polished_picture_tables.h"
#include "game/search/banked_pointers.h"
#include "support/polished_picture_image.h"
#include "support/temp_image.h"

namespace tavirn {
namespace {

using test::Bytes;
using test::PolishedRelease;
using test::PolishedStream;

// Each case is a whole stream, so a command's bytes and its count are checked together. The top
// three bits of a command byte pick the command and the low five hold its count: 0x83 copies 3 + 1
// bytes, and its operand 0x81 starts them 0x01 + 1 = 2 back. The source overlaps the output there,
// so 10 20 grows to three pairs. A long form puts the command in bits 2 to 4 and the count's ninth
// bit in bit 0: 0xED 0x01 is zeros with count 0x101, which writes 258 bytes.
TEST(DecompressPolished, EachCommandWritesWhatTheHackWrites) {
  struct Case {
    const char* name;
    // The nybble commands take their count, less one, from the next byte. FC 02 1F 70 therefore
    // writes three nybbles, 1, F and 7, and leaves the last nybble of 0x70 unused, yet the whole
    // byte is consumed.
    Bytes input;
    Bytes output;
  } cases[] = {
      {"literal", {0x01, 'A', 'B', 0xFF}, {'A', 'B'}},
      {"repeat: two more than its count", {0x20, 0x7A, 0xFF}, {0x7A, 0x7A}},
      {"alternate: three more", {0x41, 0x01, 0x02, 0xFF}, {1, 2, 1, 2}},
      {"zeros", {0x61, 0xFF}, {0, 0}},
      {"copy back", {0x01, 0x10, 0x20, 0x83, 0x81, 0xFF}, {0x10, 0x20, 0x10, 0x20, 0x10, 0x20}},
      {"reversed copy", {0x01, 0x01, 0x0F, 0xA1, 0x81, 0xFF}, {0x01, 0x0F, 0x80, 0xF0}},
      {"backwards copy", {0x02, 1, 2, 3, 0xC2, 0x00, 0x02, 0xFF}, {1, 2, 3, 3, 2, 1}},
      {"long form: nine bits", {0xED, 0x01, 0xFF}, Bytes(258, 0)},
      {"long form: bit 1 is no length", {0xEE, 0x01, 0xFF}, Bytes(2, 0)},
      {"long repeat", {0xE5, 0x00, 0x33, 0xFF}, Bytes(258, 0x33)},
      {"FC: nybbles shifted up", {0xFC, 0x02, 0x1F, 0x70, 0xFF}, {0x10, 0xF0, 0x70}},
      {"FE: nybbles as they are", {0xFE, 0x01, 0x9A, 0xFF}, {0x09, 0x0A}},
      {"FD: nybbles through the table", {0xFD, 0x03, 0x01, 0xF9, 0xFF}, {0x00, 0xFF, 0xFC, 0x7F}},
      {"FD: 256 nybbles",
       [] {
         // A count byte of 0xFF means 255 + 1 = 256 nybbles, packed in 128 bytes. Through the
         // table each 0x5A becomes 0xFE, 0x04. This 0xFF is a count, while the one pushed last
         // ends the stream.
         Bytes in{0xFD, 0xFF};
         in.insert(in.end(), 128, 0x5A);
         in.push_back(0xFF);
         return in;
       }(),
       [] {
         Bytes out;
         for (int i = 0; i < 128; ++i) out.insert(out.end(), {0xFE, 0x04});
         return out;
       }()},
      {"nothing", {0xFF}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Decompressed result = DecompressPolished(c.input, 4096);
    EXPECT_EQ(result.error, DecompressError::kNone);
    EXPECT_EQ(result.bytes, c.output);
    // The closing 0xFF counts as consumed, so a decoder that stops before it fails here even when
    // its output is right.
    EXPECT_EQ(result.consumed, c.input.size());
  }
}

TEST(DecompressPolished, APictureOfEveryCommandDecodesToItsSize) {
  // Cyndaquil's front picture: 5 by 5 tiles and 26 of its frames, 816
  // bytes; a back picture 6 by 6, 576.
  const PolishedStream front = test::PolishedPicture(5, 26, 0x9B);
  // A tile takes 16 bytes, so the expected size is (5 * 5 + 26) * 16 = 816. The back picture has
  // no frames: 6 * 6 * 16 = 576.
  const Decompressed decoded = DecompressPolished(front.Compressed(), kPolishedPictureBuffer);
  ASSERT_EQ(decoded.error, DecompressError::kNone);
  EXPECT_EQ(decoded.bytes.size(), 816u);
  EXPECT_EQ(decoded.bytes, front.Output());
  const PolishedStream back = test::PolishedPicture(6, 0, 1);
  EXPECT_EQ(DecompressPolished(back.Compressed(), kPolishedPictureBuffer).bytes.size(), 576u);
  // Crystal's decoder cannot read it.
  EXPECT_NE(Decompress(front.Compressed(), 2048).bytes, front.Output());
}

TEST(DecompressPolished, DamagedStreamsFailClearly) {
  struct Case {
    const char* name;
    // A trailing 0xFF is not always an end here. In "copy before the start" it is the operand of
    // 0x81 and asks for 0x7F + 1 = 128 bytes back when only one has been written. In "nybbles cut
    // short" six nybbles need three bytes and only two are left.
    Bytes input;
    DecompressError error;
  } cases[] = {
      {"no end", {0x61}, DecompressError::kRanOut},
      {"nybbles cut short", {0xFC, 0x05, 0x12, 0xFF}, DecompressError::kRanOut},
      {"no nybble count", {0xFE}, DecompressError::kRanOut},
      {"too long", {0xEF, 0xFF, 0xEF, 0xFF, 0xFF}, DecompressError::kTooLong},
      {"copy before the start", {0x00, 0x01, 0x81, 0xFF}, DecompressError::kBadCopy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The limit of 600 lets the first 0xEF 0xFF through, which writes 512 zeros, and makes the
    // second one pass it.
    EXPECT_EQ(DecompressPolished(c.input, 600).error, c.error);
  }
  // Random streams never read or write out of bounds.
  std::mt19937 rng(20261225);
  for (int round = 0; round < 20000; ++round) {
    Bytes input(rng() % 64);
    // At least a third of the bytes fall in 0xFC to 0xFF, so that nybble commands and ends turn up
    // often. The fixed seed repeats the same streams on each run.
    for (auto& byte : input)
      byte = static_cast<std::uint8_t>(rng() % 3 == 0 ? 0xFC + rng() % 4 : rng());
    const Decompressed result = DecompressPolished(input, 1024);
    EXPECT_LE(result.bytes.size(), 1024u);
    EXPECT_LE(result.consumed, input.size());
  }
}

class PolishedPictureTest : public ::testing::Test {
 protected:
  // Goes through a real file, since the search reads an image through a window on it. Each call
  // overwrites the file of the one before. The window and image close on return, so tests pass the
  // bytes themselves to ReadFrontPicture along with the layout.
  PictureLayout Find(const Bytes& bytes) {
    test::WriteFile(path_, bytes);
    ImageFile image(path_, ImageFile::Mode::kRead);
    SearchWindow window(image);
    return FindPolishedPictureLayout(window);
  }

  // Must stay declared before path_, whose initializer calls it: members are initialized in the
  // order of their declaration.
  test::TempDir dir_;
  std::string path_ = dir_.File("image.gbc");
};

TEST_F(PolishedPictureTest, EachReleaseDrawsItsStartersInTheirColours) {
  for (PolishedRelease release :
       {PolishedRelease::kEnglish, PolishedRelease::kSpanish, PolishedRelease::kGerman}) {
    SCOPED_TRACE(static_cast<int>(release));
    const Bytes image = test::PolishedImageBytes(test::kShippedStarters, release);
    const PictureLayout layout = Find(image);
    EXPECT_EQ(layout.engine, Engine::kPolishedCrystal);
    EXPECT_EQ(layout.pointers, kPolishedPlaces.pictures);
    EXPECT_EQ(layout.sides, test::PolishedSidesAt(release));
    EXPECT_EQ(layout.palettes, test::PolishedPalettesAt(release));
    EXPECT_EQ(layout.forms, test::PolishedFormsAt(release));
    // The tables were taken from a release's known places, not from a search through the image.
    EXPECT_FALSE(layout.searched);
    for (const test::PolishedDrawn& drawn : test::PolishedDrawnSpecies()) {
      SCOPED_TRACE(drawn.species);
      const FrontPictureResult read = ReadFrontPicture(image, layout, drawn.species);
      // Asserted, not just expected, because the picture is dereferenced below.
      ASSERT_TRUE(read.picture);
      // The stream is built again from the same side, frames and seed, the seed being the species'
      // low byte, so the expected pixels do not come from the decoder under test.
      const PolishedStream stream =
          test::PolishedPicture(drawn.side, drawn.frames, static_cast<std::uint8_t>(drawn.species));
      EXPECT_EQ(read.picture->picture, TilesToPixels(stream.Output(), drawn.side));
    }
    // Cyndaquil's normal colours: (31,27,0) and (31,7,5).
    const FrontPictureResult cyndaquil = ReadFrontPicture(image, layout, 0x9B);
    // Red is in the low five bits, then green, then blue: 0x037F is 31 + (27 << 5), and 0x14FF is
    // 31 + (7 << 5) + (5 << 10).
    EXPECT_EQ(cyndaquil.picture->colours[1], FromRgb555(0x037F));
    EXPECT_EQ(cyndaquil.picture->colours[2], FromRgb555(0x14FF));
    // 0x100 and 0x124 are no species; 0 neither.
    for (Species none : {Species{0}, Species{0x100}, Species{0x124}}) {
      EXPECT_EQ(ReadFrontPicture(image, layout, none).failure, PictureFailure::kNotASpecies);
    }
  }
}

TEST_F(PolishedPictureTest, AFormIsDrawnAsTheListOfFormsSays) {
  const Bytes image = test::PolishedImageBytes(test::kShippedStarters);
  const PictureLayout layout = Find(image);
  // Hisuian Typhlosion: its own picture and colours; plain, Typhlosion's.
  const FrontPictureResult hisuian = ReadFrontPicture(image, layout, 0x9D, test::kHisuianForm);
  ASSERT_TRUE(hisuian.picture);
  EXPECT_EQ(hisuian.picture->picture, TilesToPixels(test::HisuianTyphlosion().Output(), 6));
  EXPECT_EQ(hisuian.picture->colours[1], FromRgb555(0x001F));
  const FrontPictureResult plain = ReadFrontPicture(image, layout, 0x9D, kPlainForm);
  ASSERT_TRUE(plain.picture);
  // Without this, a reader that ignored the form could pass the comparisons of plain pictures
  // below.
  EXPECT_NE(plain.picture->picture, hisuian.picture->picture);
  EXPECT_EQ(ReadFrontPicture(image, layout, 0x9D, 0x00).picture->picture, plain.picture->picture);
  // A form the list does not name: the species' own picture.
  EXPECT_EQ(ReadFrontPicture(image, layout, 0x9D, 0x07).picture->picture, plain.picture->picture);
  // Without the list, only the plain form is drawn.
  PictureLayout without = layout;
  // Only the list is taken away; the tables of pictures, sides and palettes stay, so the next two
  // results depend on the list alone.
  without.forms.reset();
  EXPECT_FALSE(ReadFrontPicture(image, without, 0x9D, test::kHisuianForm).picture);
  EXPECT_TRUE(ReadFrontPicture(image, without, 0x9D, kPlainForm).picture);
}

TEST_F(PolishedPictureTest, TablesElsewhereAreFoundAndAWrongOneGivesNoPicture) {
  const Bytes image = test::PolishedImageBytes(test::kShippedStarters);
  Bytes moved = image;
  // Copies from the untouched image, so one move cannot disturb the source of another. The old
  // place is then filled with 0xFF; were the table left there, it would be found at its usual
  // place and nothing would be searched for. The fill comes after the copy, so the two ranges must
  // not overlap.
  auto move = [&](std::uint64_t from, std::size_t length, std::uint64_t to) {
    std::copy(image.begin() + static_cast<std::ptrdiff_t>(from),
              image.begin() + static_cast<std::ptrdiff_t>(from + length),
              moved.begin() + static_cast<std::ptrdiff_t>(to));
    std::fill(moved.begin() + static_cast<std::ptrdiff_t>(from),
              moved.begin() + static_cast<std::ptrdiff_t>(from + length), 0xFF);
  };
  move(kPolishedPlaces.pictures, kPolishedPictureEntries * kPolishedPictureEntry, 0x124007);
  move(test::PolishedSidesAt(PolishedRelease::kEnglish), kPolishedSidesLength, 0x1DD001);
  move(test::PolishedPalettesAt(PolishedRelease::kEnglish), kPolishedPaletteEntries * 8, 0xC000);
  // The list is 103 pairs of bytes and one closing byte, 207 in all.
  move(test::PolishedFormsAt(PolishedRelease::kEnglish), 2 * 103 + 1, 0x3000);
  const PictureLayout layout = Find(moved);
  EXPECT_TRUE(layout.searched);
  EXPECT_EQ(layout.pointers, 0x124007u);
  EXPECT_EQ(layout.sides, 0x1DD001u);
  EXPECT_EQ(layout.palettes, 0xC000u);
  EXPECT_EQ(layout.forms, 0x3000u);
  EXPECT_TRUE(ReadFrontPicture(moved, layout, 0x9E).picture);

  // The egg's two entries differing, a side of 4, or no Cyndaquil's
  // colours away from the releases' places: that table is not found, and
  // no picture is drawn.
  Bytes damaged = moved;
  // Flipping a bit changes the byte whatever it held, so this entry can no longer equal the egg's
  // other one.
  damaged[0x124007 + kPolishedEggPicture * kPolishedPictureEntry + 1] ^= 0x01;
  damaged[0x1DD001 + 3] = 0x47;
  // Entries are eight bytes and indexed by species without subtracting one: Cyndaquil's is at
  // 0xC000 + 0x4D8.
  damaged[0xC000 + 0x9B * 8] ^= 0x01;
  // Offset 206 is the last of the list's 207 bytes, so this overwrites what closes it and leaves
  // the pairs intact.
  damaged[0x3000 + 2 * 103] = 0x13;
  const PictureLayout none = Find(damaged);
  EXPECT_FALSE(none.pointers);
  EXPECT_FALSE(none.sides);
  EXPECT_FALSE(none.palettes);
  EXPECT_FALSE(none.forms);
  EXPECT_EQ(ReadFrontPicture(damaged, none, 0x9E).failure, PictureFailure::kTablesDoNotCheckOut);
}

// A table of sides moved is a run of side bytes exactly its length, from
// bank 1 on: where it starts in bank 1 after sides that spill over from
// bank 0, where it ends with the image, and neither a longer run nor two.
TEST_F(PolishedPictureTest, MovedSidesAreTheOnlyRunOfTheirLength) {
  const Bytes image = test::PolishedImageBytes(test::kShippedStarters);
  const std::uint64_t release = test::PolishedSidesAt(PolishedRelease::kEnglish);
  const Bytes sides(image.begin() + static_cast<std::ptrdiff_t>(release),
                    image.begin() + static_cast<std::ptrdiff_t>(release + kPolishedSidesLength));
  // The highest offset at which a whole table still fits in the image.
  const std::uint64_t last = image.size() - kPolishedSidesLength;
  struct Case {
    const char* what;
    std::vector<std::uint64_t> runs;  // Where the table is put.
    std::size_t longer;               // Sides added after the first run.
    // The same kind of byte before a run has two outcomes: below bank 1 it is outside the search
    // and does no harm, but in the middle of the image it makes the run too long.
    std::size_t before;               // Sides just before the first run.
    std::optional<std::uint64_t> found;
  } cases[] = {
      {"at the start of bank 1, sides before it in bank 0", {kBankSize}, 0, 3, kBankSize},
      {"ending with the image", {last}, 0, 0, last},
      {"in the middle", {0x1DD001}, 0, 0, 0x1DD001},
      {"a run one longer", {0x1DD001}, 1, 0, std::nullopt},
      {"a run one longer before it", {0x1DD001}, 0, 1, std::nullopt},
      {"twice", {0x1DD001, 0x1E0000}, 0, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes moved = image;
    // Erases the release's own table, which would otherwise be found first or count as a second
    // run.
    std::fill_n(moved.begin() + static_cast<std::ptrdiff_t>(release), kPolishedSidesLength, 0xFF);
    for (std::uint64_t at : c.runs) {
      // Puts a byte that is no side on both edges, so that bytes which happen to look like sides
      // cannot lengthen the run. Every start is at least kBankSize, so at - 1 stays inside the
      // image.
      moved[at - 1] = 0xFF;
      // The run that ends with the image has no byte after it; writing one would go past the
      // vector.
      if (at + kPolishedSidesLength < moved.size()) moved[at + kPolishedSidesLength] = 0xFF;
      std::copy(sides.begin(), sides.end(), moved.begin() + static_cast<std::ptrdiff_t>(at));
    }
    const std::uint64_t first = c.runs.front();
    // These loops must follow the one above, because they replace its 0xFF edges with side bytes.
    // With longer = 1, the byte just after the table becomes 0x55 and the run is one too long.
    for (std::size_t k = 0; k < c.longer; ++k) moved[first + kPolishedSidesLength + k] = 0x55;
    for (std::size_t k = 1; k <= c.before; ++k) moved[first - k] = 0x66;
    EXPECT_EQ(Find(moved).sides, c.found);
  }
}

}  // namespace
}  // namespace tavirn
