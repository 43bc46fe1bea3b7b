// The cartridge header at the start of every Game Boy image: its title,
// game code, flags and version, as bytes; what they name is the game's.

#ifndef TAVIRN_IMAGE_CARTRIDGE_HEADER_H_
#define TAVIRN_IMAGE_CARTRIDGE_HEADER_H_

#include <cstdint>
#include <string>

#include "image/image_file.h"

namespace tavirn {

inline constexpr std::uint32_t kTitleOffset = 0x134;
inline constexpr std::size_t kTitleLength = 11;  // Padded with zero bytes.
inline constexpr std::uint32_t kGameCodeOffset = 0x13F;
inline constexpr std::size_t kGameCodeLength = 4;  // The last letter names the region.
inline constexpr std::uint32_t kColourFlagOffset = 0x143;
inline constexpr std::uint32_t kSuperFlagOffset = 0x146;
inline constexpr std::uint32_t kVersionOffset = 0x14C;
inline constexpr std::uint32_t kHeaderEnd = 0x150;  // One past the global checksum.

struct CartridgeHeader {
  std::string title;             // Raw bytes, trailing zero padding removed.
  std::string code;              // Raw bytes, exactly four; empty when the file has no header.
  std::uint8_t colour_flag = 0;  // Whether it runs on a Game Boy Color only.
  std::uint8_t super_flag = 0;   // Whether it uses the Super Game Boy's functions.
  std::uint8_t version = 0;

  bool operator==(const CartridgeHeader&) const = default;
};

// The header, or an empty one when the file is too short to hold a header.
CartridgeHeader ReadCartridgeHeader(const ImageFile& image);

}  // namespace tavirn

#endif  // TAVIRN_IMAGE_CARTRIDGE_HEADER_H_
