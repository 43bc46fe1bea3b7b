// The games' picture data, from compressed bytes to coloured pixels: the
// decompressor, the tiles of two bits a pixel, and the palettes. Pure
// functions over bytes; reading them from an image is front_picture.h's.
//
// The data may be anything (a hack, a damaged file, a table pointing at the
// wrong place), so every step checks its input and reports a failure rather
// than reading or writing out of bounds.

#ifndef TAVIRN_GAME_PICTURES_PICTURE_CODEC_H_
#define TAVIRN_GAME_PICTURES_PICTURE_CODEC_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tavirn {

enum class DecompressError {
  kNone,
  kRanOut,   // The input ended before its end mark.
  kTooLong,  // The output would pass the limit.
  kBadCopy,  // A copy from before the start of the output, or from past its end.
};

struct Decompressed {
  DecompressError error = DecompressError::kNone;
  std::vector<std::uint8_t> bytes;  // The output; meaningful only without error.
  std::size_t consumed = 0;         // Input bytes read, the end mark included.
};

// Runs the commands of `input` up to the end mark 0xFF. The output may hold
// at most `limit` bytes.
Decompressed Decompress(std::span<const std::uint8_t> input, std::size_t limit);

// Runs the commands of `input` up to the end mark 0xFF, the output at most
// `limit` bytes: `step(first, at, out)` runs the command whose first byte,
// `first`, was read, its operands from `input[at]` on, and gives what went
// wrong, if anything. The driver both compressions share.
template <typename Step>
Decompressed RunCommands(std::span<const std::uint8_t> input, std::size_t limit, Step step) {
  Decompressed result;
  std::vector<std::uint8_t>& out = result.bytes;
  out.reserve(limit < 4096 ? limit : 4096);
  std::size_t at = 0;
  DecompressError error = DecompressError::kNone;
  for (;;) {
    if (at >= input.size()) {
      error = DecompressError::kRanOut;
      break;
    }
    const std::uint8_t first = input[at++];
    if (first == 0xFF) break;
    error = step(first, at, out);
    if (error != DecompressError::kNone) break;
  }
  result.error = error;
  result.consumed = at;
  if (error != DecompressError::kNone) out.clear();
  return result;
}

// One of the seven commands both compressions share, of `count` output
// bytes, its operands read from `input[at]` on: 0 copies bytes of the input,
// 1 repeats one, 2 alternates two, 3 writes zeros; 4 copies earlier output
// forward, 5 the same with each byte's bits reversed, 6 backwards, from an
// offset (one byte with bit 7 set: back from the end; else two, big-endian,
// from the start). The caller has checked `count` against its limit.
DecompressError RunCommand(std::span<const std::uint8_t> input, std::size_t& at, int command,
                           std::size_t count, std::vector<std::uint8_t>& out);

// A picture of colour numbers 0 to 3, row by row.
struct IndexedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  bool operator==(const IndexedPicture&) const = default;
};

// The first side x side tiles of `data`, taken column by column, as pixels.
// `data` must hold at least side * side * 16 bytes.
IndexedPicture TilesToPixels(std::span<const std::uint8_t> data, int side);

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  bool operator==(const Rgb&) const = default;
};

// A colour word of five bits each for red (low bits), green and blue.
Rgb FromRgb555(std::uint16_t word);

// The four colours a picture is drawn in: white, the two colours stored
// (`stored`, two little-endian words), black.
std::array<Rgb, 4> PictureColours(std::span<const std::uint8_t, 4> stored);

}  // namespace tavirn

#endif  // TAVIRN_GAME_PICTURES_PICTURE_CODEC_H_
