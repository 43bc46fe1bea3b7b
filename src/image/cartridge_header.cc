/*
 * Reads the header bytes in one go, cuts them into fields, and turns title and code into a name by
 * exact match against fixed values. An unknown title gives an empty name, on which DescribeGame
 * falls back to quoting the title itself; an unknown region only leaves out the bracketed part.
 */
#include "image/cartridge_header.h"

#include <array>
#include <span>
#include <string_view>

namespace tavirn {

namespace {

// Titles are compared whole, so the zero padding must already be gone: "PM_CRYSTAL" has ten
// letters in a field of eleven.
std::string_view TitleName(const std::string& title) {
  if (title == "POKEMON_GLD") return "Gold";
  if (title == "POKEMON_SLV") return "Silver";
  if (title == "PM_CRYSTAL") return "Crystal";
  return {};
}

// The language or country of the release the code's last letter names.
std::string_view RegionName(const std::string& code) {
  // The empty code of a file too short for a header stops here, since back() on an empty string is
  // undefined.
  if (code.size() != kGameCodeLength) return {};
  switch (code.back()) {
    case 'E':
      return "English";
    case 'U':
      return "Australian";
    case 'F':
      return "French";
    case 'D':
      return "German";
    case 'S':
      return "Spanish";
    case 'I':
      return "Italian";
    case 'J':
      return "Japanese";
    case 'K':
      return "Korean";
    default:
      return {};
  }
}

}  // namespace

CartridgeHeader ReadCartridgeHeader(const ImageFile& image) {
  CartridgeHeader header;
  if (image.size() < kHeaderEnd) return header;
  std::array<std::uint8_t, kHeaderEnd - kTitleOffset> bytes{};
  image.ReadAt(kTitleOffset, bytes);
  // Turns a file offset into a place in `bytes`, which begins at kTitleOffset: the version at
  // 0x14C is element 0x18.
  auto at = [&](std::uint32_t offset) { return bytes.begin() + (offset - kTitleOffset); };
  header.title.assign(at(kTitleOffset), at(kTitleOffset + kTitleLength));
  header.code.assign(at(kGameCodeOffset), at(kGameCodeOffset + kGameCodeLength));
  header.colour_flag = *at(kColourFlagOffset);
  header.super_flag = *at(kSuperFlagOffset);
  header.version = *at(kVersionOffset);
  while (!header.title.empty() && header.title.back() == '\0') header.title.pop_back();
  return header;
}

std::string GameName(const CartridgeHeader& header) {
  std::string_view game = TitleName(header.title);
  if (game.empty()) return "";
  std::string name = "Pokémon " + std::string(game);
  // Crystal was revised once; the first release and the other languages
  // carry version 0.
  if (game == "Crystal" && header.version == 1) name += " 1.1";
  std::string_view region = RegionName(header.code);
  if (!region.empty()) name += " (" + std::string(region) + ")";
  return name;
}

std::string PrintableTitle(const CartridgeHeader& header) {
  std::string text = header.title;
  for (char& c : text) {
    // Where char is signed, bytes from 0x80 up are negative and fail the first test; where it is
    // unsigned, the second catches them.
    if (c < ' ' || c > '~') c = '?';
  }
  return text;
}

std::string DescribeGame(const CartridgeHeader& header) {
  std::string name = GameName(header);
  if (!name.empty()) return name;
  return "not a Gold, Silver or Crystal image (header \"" + PrintableTitle(header) + "\")";
}

}  // namespace tavirn
