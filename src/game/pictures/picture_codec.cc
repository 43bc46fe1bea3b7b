/*
 * Turns compressed picture bytes into pixels of colour numbers 0 to 3, and stored colour words
 * into 8-bit colours. Decompress hands RunCommands a step that splits each command's first byte or
 * two into a command number and a count, checks the count against the limit, and leaves the
 * operands and the writing to RunCommand. The read position and the output pass by reference
 * through all three, since copies read back what earlier commands wrote. TilesToPixels and the
 * colour functions keep no state and need no order of calls.
 */
#include "game/pictures/picture_codec.h"

#include <algorithm>

namespace tavirn {

namespace {

// The lowest bit is taken first and ends up highest: 0xD0 gives 0x0B.
std::uint8_t ReverseBits(std::uint8_t byte) {
  std::uint8_t reversed = 0;
  for (int i = 0; i < 8; ++i) {
    reversed = static_cast<std::uint8_t>(reversed << 1 | (byte & 1));
    byte >>= 1;
  }
  return reversed;
}

// The order is the format: each value is the number held in a command's three bits.
enum Command { kLiteral, kByteFill, kAlternatingFill, kZeroFill, kCopy, kReversedCopy, kBackCopy };

}  // namespace

Decompressed Decompress(std::span<const std::uint8_t> input, std::size_t limit) {
  return RunCommands(input, limit,
                     [&](std::uint8_t first, std::size_t& at, std::vector<std::uint8_t>& out) {
                       int command = first >> 5;
                       std::size_t count = 0;
                       if (command == 7) {  // The long form: 111CCCHH LLLLLLLL.
                         if (at >= input.size()) return DecompressError::kRanOut;
                         command = (first >> 2) & 7;
                         // Never in the games' data; the game treats it so.
                         if (command == 7) command = kCopy;
                         // Counts are stored less one, so none is zero: E5 10 is command 1 with (1
                         // << 8 | 0x10) + 1 = 273 bytes.
                         count = ((std::size_t{first} & 3) << 8 | input[at++]) + 1;
                       } else {
                         count = (first & 0x1Fu) + 1;
                       }
                       // The subtraction cannot wrap: each command that succeeds adds exactly the
                       // count checked here, so the output never passes the limit.
                       if (count > limit - out.size()) return DecompressError::kTooLong;
                       return RunCommand(input, at, command, count, out);
                     });
}

DecompressError RunCommand(std::span<const std::uint8_t> input, std::size_t& at, int command,
                           std::size_t count, std::vector<std::uint8_t>& out) {
  switch (command) {
    case kLiteral:
      if (count > input.size() - at) return DecompressError::kRanOut;
      out.insert(out.end(), input.begin() + static_cast<std::ptrdiff_t>(at),
                 input.begin() + static_cast<std::ptrdiff_t>(at + count));
      at += count;
      return DecompressError::kNone;
    case kByteFill:
      if (at >= input.size()) return DecompressError::kRanOut;
      out.insert(out.end(), count, input[at++]);
      return DecompressError::kNone;
    case kAlternatingFill: {
      if (input.size() - at < 2) return DecompressError::kRanOut;
      const std::uint8_t pair[2] = {input[at], input[at + 1]};
      at += 2;
      // An odd count ends on the first byte of the pair: 3 gives a, b, a.
      for (std::size_t i = 0; i < count; ++i) out.push_back(pair[i % 2]);
      return DecompressError::kNone;
    }
    case kZeroFill:
      out.insert(out.end(), count, 0);
      return DecompressError::kNone;
    default:
      break;
  }
  // The three copies, from earlier output.
  if (at >= input.size()) return DecompressError::kRanOut;
  const std::uint8_t offset = input[at++];
  const std::size_t p = out.size();
  std::size_t source = 0;
  if (offset & 0x80) {  // Back from the end, 1 to 128 bytes.
    // With 10 bytes written, 0x82 means 3 back, so the copy starts at index 7.
    const std::size_t back = (offset & 0x7Fu) + 1;
    if (back > p) return DecompressError::kBadCopy;
    source = p - back;
  } else {  // From the start, big-endian.
    if (at >= input.size()) return DecompressError::kRanOut;
    source = std::size_t{offset} << 8 | input[at++];
    if (source >= p) return DecompressError::kBadCopy;
  }
  // One byte at a time, in order: a copy may read what it writes.
  if (command == kBackCopy) {
    // The copy reads down from source to index 0 at the lowest, which is source + 1 bytes; more
    // would wrap the index.
    if (count > source + 1) return DecompressError::kBadCopy;
    for (std::size_t i = 0; i < count; ++i) out.push_back(out[source - i]);
  } else {
    // No check of count is needed: source starts inside the output, which grows by a byte for each
    // one read. From 2 back, a count of 5 repeats a, b as a, b, a, b, a.
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint8_t byte = out[source + i];
      out.push_back(command == kReversedCopy ? ReverseBits(byte) : byte);
    }
  }
  return DecompressError::kNone;
}

IndexedPicture TilesToPixels(std::span<const std::uint8_t> data, int side) {
  IndexedPicture picture;
  if (side <= 0 || data.size() < static_cast<std::size_t>(side * side * 16)) return picture;
  picture.width = picture.height = side * 8;
  picture.pixels.assign(static_cast<std::size_t>(picture.width * picture.height), 0);
  for (int tile = 0; tile < side * side; ++tile) {
    // Column by column: tile k stands in column k / side, row k % side.
    const int left = tile / side * 8;
    // With side 7, tile 9 stands in column 1, row 2: left 8, top 16.
    const int top = tile % side * 8;
    for (int row = 0; row < 8; ++row) {
      const std::uint8_t low = data[static_cast<std::size_t>(tile * 16 + row * 2)];
      const std::uint8_t high = data[static_cast<std::size_t>(tile * 16 + row * 2 + 1)];
      for (int x = 0; x < 8; ++x) {
        const int bit = 7 - x;  // Bit 7 is the leftmost pixel.
        // Each row's first byte gives the low bits, its second the high: a bit set only in the
        // second gives colour 2.
        const auto index = static_cast<std::uint8_t>(((high >> bit) & 1) << 1 | ((low >> bit) & 1));
        picture.pixels[static_cast<std::size_t>((top + row) * picture.width + left + x)] = index;
      }
    }
  }
  return picture;
}

Rgb FromRgb555(std::uint16_t word) {
  // Repeating the top three bits below stretches 0 to 31 over the full 0 to 255: 16 gives 132, 31
  // gives 255.
  auto expand = [](int five) { return static_cast<std::uint8_t>(five << 3 | five >> 2); };
  return {expand(word & 0x1F), expand((word >> 5) & 0x1F), expand((word >> 10) & 0x1F)};
}

std::array<Rgb, 4> PictureColours(std::span<const std::uint8_t, 4> stored) {
  return {Rgb{255, 255, 255}, FromRgb555(static_cast<std::uint16_t>(stored[0] | stored[1] << 8)),
          FromRgb555(static_cast<std::uint16_t>(stored[2] | stored[3] << 8)), Rgb{0, 0, 0}};
}

}  // namespace tavirn
