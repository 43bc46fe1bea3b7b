// The cartridge header at the start of every Game Boy image: enough of it to
// tell an English Gold or Silver image from anything else.

#ifndef TAVIRN_STARTER_CARTRIDGE_HEADER_H_
#define TAVIRN_STARTER_CARTRIDGE_HEADER_H_

#include <cstdint>
#include <string>

#include "starter/image_file.h"

namespace tavirn {

inline constexpr std::uint32_t kTitleOffset = 0x134;
inline constexpr std::size_t kTitleLength = 11;  // Padded with zero bytes.
inline constexpr std::uint32_t kGameCodeOffset = 0x13F;
inline constexpr std::size_t kGameCodeLength = 4;

struct CartridgeHeader {
  std::string title;  // Raw bytes, trailing zero padding removed.
  std::string code;   // Raw bytes, exactly four.
};

enum class Game { kGoldEnglish, kSilverEnglish, kOther };

CartridgeHeader ReadCartridgeHeader(const ImageFile& image);

Game RecognizeGame(const CartridgeHeader& header);

// "Pokémon Gold (English)", "Pokémon Silver (English)"; empty for kOther.
std::string GameName(Game game);

// The title as a person can read it: bytes outside printable ASCII become
// '?', so a damaged header cannot garble the window.
std::string PrintableTitle(const CartridgeHeader& header);

}  // namespace tavirn

#endif  // TAVIRN_STARTER_CARTRIDGE_HEADER_H_
