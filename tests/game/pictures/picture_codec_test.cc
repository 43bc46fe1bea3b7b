// The picture decompressor on small hand-made streams, every command in
// both forms and both kinds of offset; tiles to pixels; the palette; and
// thousands of random and damaged streams under the sanitizers.

#include "game/pictures/picture_codec.h"

#include <gtest/gtest.h>

#include <random>

namespace tavirn {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The parentheses matter: Bytes{count, byte} would be read as a list of two elements.
Bytes Fill(std::size_t count, std::uint8_t byte) { return Bytes(count, byte); }

// A command byte holds the command in its top three bits and the count less one in the low five:
// 0x22 is command 1, three bytes. Command 7 is the long form, with the real command in bits 2 to 4
// and a ten-bit count: 0xE5, 0x00 is command 1 with 0x100 + 1 = 257 bytes. A copy offset with its
// top bit set counts back from the end, 0x81 being two back; otherwise two bytes, high byte first,
// count from the start.
TEST(Decompress, EveryCommandMakesItsBytes) {
  struct Case {
    const char* name;
    Bytes input;
    Bytes output;
  } cases[] = {
      {"literal", {0x02, 'A', 'B', 'C', 0xFF}, {'A', 'B', 'C'}},
      {"0xFF inside a literal is data", {0x01, 0xFF, 0xFF, 0xFF}, {0xFF, 0xFF}},
      {"byte fill", {0x22, 0x7A, 0xFF}, {0x7A, 0x7A, 0x7A}},
      {"alternating fill, even", {0x43, 0x01, 0x02, 0xFF}, {1, 2, 1, 2}},
      {"alternating fill, odd", {0x44, 0x01, 0x02, 0xFF}, {1, 2, 1, 2, 1}},
      {"zero fill", {0x61, 0xFF}, {0, 0}},
      {"copy, back from the end",
       {0x01, 0x10, 0x20, 0x83, 0x81, 0xFF},
       {0x10, 0x20, 0x10, 0x20, 0x10, 0x20}},
      {"copy, from the start, reading what it writes",
       {0x01, 0x10, 0x20, 0x82, 0x00, 0x01, 0xFF},
       {0x10, 0x20, 0x20, 0x20, 0x20}},
      {"copy, one back, repeats", {0x00, 0x42, 0x89, 0x80, 0xFF}, Fill(11, 0x42)},
      {"bit-reversed copy", {0x01, 0x01, 0x0F, 0xA1, 0x81, 0xFF}, {0x01, 0x0F, 0x80, 0xF0}},
      {"bit-reversed copy, from the start", {0x00, 0x03, 0xA0, 0x00, 0x00, 0xFF}, {0x03, 0xC0}},
      {"backwards copy, from the start",
       {0x02, 1, 2, 3, 0xC2, 0x00, 0x02, 0xFF},
       {1, 2, 3, 3, 2, 1}},
      {"backwards copy, back from the end", {0x02, 1, 2, 3, 0xC1, 0x80, 0xFF}, {1, 2, 3, 3, 2}},
      {"long byte fill", {0xE4, 0x03, 0x55, 0xFF}, Fill(4, 0x55)},
      {"long form, high bits of the count", {0xE5, 0x00, 0xAA, 0xFF}, Fill(257, 0xAA)},
      {"long zero fill, longest", {0xEF, 0xFF, 0xFF}, Fill(1024, 0)},
      {"long literal", {0xE0, 0x01, 'x', 'y', 0xFF}, {'x', 'y'}},
      {"long command 7 copies", {0x00, 0x42, 0xFC, 0x01, 0x80, 0xFF}, {0x42, 0x42, 0x42}},
      {"nothing", {0xFF}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The limit is above the longest output here, 1024 bytes, so it plays no part in these cases.
    Decompressed result = Decompress(c.input, 2048);
    EXPECT_EQ(result.error, DecompressError::kNone);
    EXPECT_EQ(result.bytes, c.output);
    // The end mark counts as consumed: {0x61, 0xFF} consumes 2 bytes.
    EXPECT_EQ(result.consumed, c.input.size() - (c.input.back() == 0xFF ? 0 : 1));
  }
}

// Running out of input, copying from where nothing has been written and passing the limit are told
// apart. The backwards copy 0xC2, 0x00, 0x01 fails partway: it reads bytes 1 and 0 and would then
// need byte -1.
TEST(Decompress, DamagedStreamsFailClearly) {
  struct Case {
    const char* name;
    Bytes input;
    // 784 is 7 * 7 tiles of 16 bytes, the largest picture. The last case uses 7 because two fills
    // of four bytes pass it by just one.
    std::size_t limit;
    DecompressError error;
  } cases[] = {
      {"empty", {}, 784, DecompressError::kRanOut},
      {"no end mark", {0x61}, 784, DecompressError::kRanOut},
      {"literal past the end", {0x05, 1, 2}, 784, DecompressError::kRanOut},
      {"fill without its byte", {0x22}, 784, DecompressError::kRanOut},
      {"alternating fill with one byte", {0x43, 0x01}, 784, DecompressError::kRanOut},
      {"long form cut short", {0xE4}, 784, DecompressError::kRanOut},
      {"copy without its offset", {0x00, 1, 0x81}, 784, DecompressError::kRanOut},
      {"copy without its offset's second byte",
       {0x00, 1, 0x81, 0x00},
       784,
       DecompressError::kRanOut},
      {"copy from before the start", {0x00, 1, 0x81, 0x81, 0xFF}, 784, DecompressError::kBadCopy},
      {"copy from an empty output", {0x80, 0x80, 0xFF}, 784, DecompressError::kBadCopy},
      {"copy from past the end", {0x00, 1, 0x81, 0x00, 0x01, 0xFF}, 784, DecompressError::kBadCopy},
      {"backwards copy past the start",
       {0x01, 1, 2, 0xC2, 0x00, 0x01, 0xFF},
       784,
       DecompressError::kBadCopy},
      {"output past the limit", {0xEF, 0xFF, 0xFF}, 784, DecompressError::kTooLong},
      {"output just past the limit", {0x63, 0x63, 0xFF}, 7, DecompressError::kTooLong},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Decompressed result = Decompress(c.input, c.limit);
    EXPECT_EQ(result.error, c.error);
    // Bytes written before the error are dropped too, such as the literal 1 that comes before a
    // bad copy.
    EXPECT_TRUE(result.bytes.empty());
  }
  // Exactly the limit is fine.
  EXPECT_EQ(Decompress(Bytes{0x63, 0x63, 0xFF}, 8).bytes, Fill(8, 0));
}

TEST(Decompress, RandomAndDamagedStreamsNeverGoOutOfBounds) {
  // The seed is fixed so that a failing round comes up again on the next run with the same
  // standard library.
  std::mt19937 rng(20261222);
  auto byte = [&] { return static_cast<std::uint8_t>(rng()); };
  // Valid streams to damage: every command, several counts.
  const std::vector<Bytes> seeds = {
      {0x03, 1, 2, 3, 4, 0x83, 0x83, 0xA3, 0x00, 0x01, 0xC1, 0x82, 0xFF},
      {0xE5, 0x00, 0xAA, 0x44, 0x01, 0x02, 0xFC, 0x10, 0x80, 0x61, 0xFF},
      {0x1F, 0,    1,    2,   3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
       16,   17,   18,   19,  20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 0xE0 | 4 << 2 | 1,
       0x20, 0x00, 0x00, 0xFF},
  };
  int ok = 0;
  for (int round = 0; round < 50000; ++round) {
    Bytes input;
    // Even rounds are pure noise, which tends to fail early; odd rounds damage a valid stream,
    // which gets deeper into the commands.
    if (round % 2 == 0) {
      // Length 0 is included, so empty input is tried as well.
      input.resize(std::uniform_int_distribution<std::size_t>(0, 64)(rng));
      for (auto& b : input) b = byte();
    } else {
      // Odd rounds 1, 3, 5 and 7 give seeds 0, 1, 2 and 0: halving the round first makes them take
      // turns.
      input = seeds[round / 2 % seeds.size()];
      int mutations = std::uniform_int_distribution<int>(1, 4)(rng);
      for (int m = 0; m < mutations; ++m) {
        std::size_t at = std::uniform_int_distribution<std::size_t>(0, input.size() - 1)(rng);
        switch (rng() % 3) {
          case 0:
            input[at] = byte();
            break;
          case 1:
            input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), byte());
            break;
          default:
            // Cuts the stream off before this byte, which often removes the end mark. With at
            // equal to 0 nothing is left.
            input.resize(at);
            break;
        }
        // The next mutation picks a position up to input.size() - 1, which would wrap round to a
        // huge number if the input were empty.
        if (input.empty()) input.push_back(byte());
      }
    }
    const std::size_t limit = round % 3 == 0 ? 784 : 2048;
    Decompressed result = Decompress(input, limit);
    // These bounds hold whether or not the stream decoded; reads outside the input are left for
    // the sanitizers to catch.
    ASSERT_LE(result.bytes.size(), limit);
    ASSERT_LE(result.consumed, input.size());
    if (result.error == DecompressError::kNone) {
      ++ok;
      // Success means the end mark was reached, so the last byte consumed must be 0xFF. Checking
      // for more than 0 first keeps the index below from wrapping.
      ASSERT_GT(result.consumed, 0u);
      ASSERT_EQ(input[result.consumed - 1], 0xFF);
    }
  }
  EXPECT_GT(ok, 1000);  // The damaged streams must often still decode for this to mean much.
}

TEST(TilesToPixels, ReadsTwoBitsAPixelLeftmostFirst) {
  // One tile: row 0 low 10000001, high 11000000; the rest 0.
  Bytes tile(16, 0);
  // Each row is two bytes, the low bits and then the high bits, with the leftmost pixel in bit 7.
  // With 0x81 and 0xC0 the first pixel has both bits, 3, the second only the high one, 2, and the
  // last only the low one, 1.
  tile[0] = 0x81;
  tile[1] = 0xC0;
  IndexedPicture picture = TilesToPixels(tile, 1);
  ASSERT_EQ(picture.width, 8);
  ASSERT_EQ(picture.height, 8);
  EXPECT_EQ(Bytes(picture.pixels.begin(), picture.pixels.begin() + 8),
            (Bytes{3, 2, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(std::count(picture.pixels.begin() + 8, picture.pixels.end(), 0), 56);
}

TEST(TilesToPixels, TakesTheTilesColumnByColumnForEachSize) {
  for (int side : {5, 6, 7}) {
    SCOPED_TRACE(side);
    // Tile k is all colour k % 4; one more tile follows and is not used.
    Bytes data;
    // The <= adds the one tile too many, so data longer than the picture must be accepted.
    for (int k = 0; k <= side * side; ++k) {
      std::uint8_t colour = k % 4;
      for (int row = 0; row < 8; ++row) {
        // A tile of colour 2 is 0x00, 0xFF in every row: no low bits, all high bits.
        data.push_back(colour & 1 ? 0xFF : 0x00);
        data.push_back(colour & 2 ? 0xFF : 0x00);
      }
    }
    IndexedPicture picture = TilesToPixels(data, side);
    ASSERT_EQ(picture.width, side * 8);
    ASSERT_EQ(picture.height, side * 8);
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        // Tiles run down a column before moving right. For side 5, the pixel at x 8, y 16 is in
        // column 1, row 2, so it belongs to tile 1 * 5 + 2 = 7, colour 3.
        int k = x / 8 * side + y / 8;
        ASSERT_EQ(picture.pixels[static_cast<std::size_t>(y * picture.width + x)], k % 4)
            << x << "," << y;
      }
    }
  }
  // One byte short of the 400 that 5 x 5 tiles need gives an empty picture, not a partial one.
  EXPECT_EQ(TilesToPixels(Bytes(5 * 5 * 16 - 1, 0), 5), IndexedPicture{});  // Too little data.
}

TEST(Palette, ExpandsFiveBitsAndAddsWhiteAndBlack) {
  EXPECT_EQ(FromRgb555(0x0000), (Rgb{0, 0, 0}));
  EXPECT_EQ(FromRgb555(0x7FFF), (Rgb{255, 255, 255}));
  // Red is in the lowest five bits, then green, then blue. 12 becomes 12 * 8 + 12 / 4 = 99; the
  // added quarter is what lets 31 reach 255 and not stop at 248.
  EXPECT_EQ(FromRgb555(12 | 12 << 5 | 12 << 10), (Rgb{99, 99, 99}));
  // Bulbasaur's stored colours.
  const std::uint8_t stored[4] = {0xEC, 0x2F, 0x5F, 0x19};
  // Each colour is stored low byte first. 0xEC, 0x2F is 0x2FEC, red 12, green 31 and blue 11,
  // which gives 99, 255, 90; 0x195F is 31, 10 and 6, which gives 255, 82, 49.
  EXPECT_EQ(PictureColours(stored), (std::array<Rgb, 4>{Rgb{255, 255, 255}, Rgb{99, 255, 90},
                                                        Rgb{255, 82, 49}, Rgb{0, 0, 0}}));
}

}  // namespace
}  // namespace tavirn
