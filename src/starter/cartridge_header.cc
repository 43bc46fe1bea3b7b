/*
 * Reads the title and game code from an image and matches them against two known pairs. The title
 * loses its padding first, so the comparison and the displayed text both see it without trailing
 * zeros.
 */
#include "starter/cartridge_header.h"

#include <array>
#include <span>

namespace tavirn {

CartridgeHeader ReadCartridgeHeader(const ImageFile& image) {
  std::array<std::uint8_t, kTitleLength + kGameCodeLength> bytes{};
  // One read covers both fields only while they touch: 0x134 + 11 is 0x13F.
  static_assert(kTitleOffset + kTitleLength == kGameCodeOffset);
  image.ReadAt(kTitleOffset, bytes);
  CartridgeHeader header;
  header.title.assign(bytes.begin(), bytes.begin() + kTitleLength);
  header.code.assign(bytes.begin() + kTitleLength, bytes.end());
  while (!header.title.empty() && header.title.back() == '\0') header.title.pop_back();
  return header;
}

Game RecognizeGame(const CartridgeHeader& header) {
  if (header.title == "POKEMON_GLD" && header.code == "AAUE") return Game::kGoldEnglish;
  if (header.title == "POKEMON_SLV" && header.code == "AAXE") return Game::kSilverEnglish;
  return Game::kOther;
}

std::string GameName(Game game) {
  switch (game) {
    case Game::kGoldEnglish:
      return "Pokémon Gold (English)";
    case Game::kSilverEnglish:
      return "Pokémon Silver (English)";
    case Game::kOther:
      break;
  }
  return "";
}

std::string PrintableTitle(const CartridgeHeader& header) {
  std::string text = header.title;
  for (char& c : text) {
    // Bytes from 0x80 up are caught either way: negative where char is signed, above '~' where it
    // is not.
    if (c < ' ' || c > '~') c = '?';
  }
  return text;
}

}  // namespace tavirn
