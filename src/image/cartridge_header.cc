/*
 * Copies the header out of the image in one read, then cuts each field from that copy by its file
 * offset.
 */
#include "image/cartridge_header.h"

#include <array>

namespace tavirn {

CartridgeHeader ReadCartridgeHeader(const ImageFile& image) {
  CartridgeHeader header;
  if (image.size() < kHeaderEnd) return header;
  std::array<std::uint8_t, kHeaderEnd - kTitleOffset> bytes{};
  image.ReadAt(kTitleOffset, bytes);
  // Turns a file offset into a place in the copy, so the game code at 0x13F is found at index 11.
  auto at = [&](std::uint32_t offset) { return bytes.begin() + (offset - kTitleOffset); };
  header.title.assign(at(kTitleOffset), at(kTitleOffset + kTitleLength));
  header.code.assign(at(kGameCodeOffset), at(kGameCodeOffset + kGameCodeLength));
  header.colour_flag = *at(kColourFlagOffset);
  header.super_flag = *at(kSuperFlagOffset);
  header.version = *at(kVersionOffset);
  while (!header.title.empty() && header.title.back() == '\0') header.title.pop_back();
  return header;
}

}  // namespace tavirn
