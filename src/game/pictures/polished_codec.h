// Polished Crystal's picture compression, beside the games' own: the same
// seven commands, but repeats write two bytes more than their count and
// alternations three more, the long form counts in nine bits, and three
// commands of its own write nybbles: 0xFC each one shifted up, 0xFE each as
// it is, 0xFD each through a table of sixteen bytes.

#ifndef TAVIRN_GAME_PICTURES_POLISHED_CODEC_H_
#define TAVIRN_GAME_PICTURES_POLISHED_CODEC_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/pictures/picture_codec.h"

namespace tavirn {

// The table 0xFD writes through, as the hack holds it.
inline constexpr std::array<std::uint8_t, 16> kPolishedNybbleTable{
    0x00, 0xFF, 0x01, 0x02, 0x03, 0xFE, 0x80, 0x07, 0xC0, 0x7F, 0x04, 0x0F, 0x1F, 0x3F, 0x08, 0xFC};

// Runs the commands of `input` up to the end mark 0xFF. The output may hold
// at most `limit` bytes.
Decompressed DecompressPolished(std::span<const std::uint8_t> input, std::size_t limit);

}  // namespace tavirn

#endif  // TAVIRN_GAME_PICTURES_POLISHED_CODEC_H_
