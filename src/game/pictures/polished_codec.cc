/*
 * Expands compressed picture data by handing a shared command loop a callback that carries out one
 * command each time. The callback writes nybble commands itself; for the others it works out the
 * command number and final count, then leaves the writing to RunCommand. Both ways move the shared
 * read position past the bytes used and check the room left before output grows.
 */
#include "game/pictures/polished_codec.h"

#include <vector>

namespace tavirn {

namespace {

// Commands 0xFC to 0xFE make bytes of nybbles: shifted up, through the
// table, or as they stand.
constexpr std::uint8_t kShiftedNybbles = 0xFC, kTableNybbles = 0xFD;
constexpr int kByteFill = 1, kAlternatingFill = 2, kLongForm = 7;

// The bytes the nybble command `command` makes of `nybble`.
std::uint8_t FromNybble(std::uint8_t command, std::uint8_t nybble) {
  if (command == kShiftedNybbles) return static_cast<std::uint8_t>(nybble << 4);
  if (command == kTableNybbles) return kPolishedNybbleTable[nybble];
  return nybble;
}

}  // namespace

Decompressed DecompressPolished(std::span<const std::uint8_t> input, std::size_t limit) {
  return RunCommands(input, limit,
                     [&](std::uint8_t first, std::size_t& at, std::vector<std::uint8_t>& out) {
                       // This test must come before the long form's, since 0xFC and up also have
                       // their top three bits set. 0xFF would pass too, so the end mark has to be
                       // caught before this callback runs.
                       if (first >= kShiftedNybbles) {
                         // A count of 1 to 256, then two nybbles a byte, the high one first.
                         if (at >= input.size()) return DecompressError::kRanOut;
                         const std::size_t count = std::size_t{input[at++]} + 1;
                         if (count > limit - out.size()) return DecompressError::kTooLong;
                         // An odd count leaves the last low nybble unread: 5 nybbles take 3 bytes.
                         if ((count + 1) / 2 > input.size() - at) return DecompressError::kRanOut;
                         for (std::size_t i = 0; i < count; ++i) {
                           const std::uint8_t byte = input[at + i / 2];
                           out.push_back(FromNybble(first, i % 2 == 0 ? byte >> 4 : byte & 0x0F));
                         }
                         at += (count + 1) / 2;
                         return DecompressError::kNone;
                       }
                       int command = first >> 5;
                       std::size_t count = 0;
                       if (command == kLongForm) {  // 111CCCxL LLLLLLLL.
                         if (at >= input.size()) return DecompressError::kRanOut;
                         command = (first >> 2) & 7;
                         // Bit 1 of the first byte is ignored. E5 10 gives command 1 and 0x110,
                         // which the addition below makes 274.
                         count = (std::size_t{first} & 1) << 8 | input[at++];
                       } else {
                         count = first & 0x1Fu;
                       }
                       count += command == kByteFill ? 2 : command == kAlternatingFill ? 3 : 1;
                       if (count > limit - out.size()) return DecompressError::kTooLong;
                       return RunCommand(input, at, command, count, out);
                     });
}

}  // namespace tavirn
