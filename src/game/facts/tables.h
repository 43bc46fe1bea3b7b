// The counts and sizes of the tables the pictures and names are read from,
// and the facts a search for them checks: what the English releases hold.

#ifndef TAVIRN_GAME_FACTS_TABLES_H_
#define TAVIRN_GAME_FACTS_TABLES_H_

#include <array>
#include <cstddef>
#include <cstdint>

namespace tavirn {

// The base stats: 0x20 bytes a species in the releases, the species' own
// number at 0 and the picture's size at 0x11; a hack may give each record
// more bytes, up to kMostBaseStatsEntry here. The egg has none; its
// picture is always 5 by 5 tiles.
inline constexpr std::size_t kBaseStatsEntry = 0x20;
inline constexpr std::size_t kBaseSize = 0x11;
// Gold and Silver load the egg's picture by hand: ld hl, address (21 and
// two bytes), then ld a, bank (3E and one).
inline constexpr std::uint8_t kLdHl = 0x21, kLdA = 0x3E;
inline constexpr std::size_t kEggCodeLength = 5;

// Every back picture of the games is 6 by 6 tiles, decoded to exactly
// that, whatever its front.
inline constexpr int kBackSide = 6;
inline constexpr std::size_t kMostBaseStatsEntry = 0x40;
inline constexpr int kEggSide = 5;

// The picture pointers: six bytes an entry, front and back; Unown's own
// table has a letter each; the palettes eight bytes a species, species 0
// first.
inline constexpr std::size_t kPointerEntry = 6;
inline constexpr std::size_t kUnownLetters = 26;
inline constexpr std::size_t kPaletteEntries = 256;
inline constexpr std::size_t kPaletteEntry = 8;

// The bank fix a picture pointer's stored bank goes through. Gold and
// Silver: (stored, real) pairs ending in FF, at most 16 of them; Crystal:
// the real bank of each stored one from 12 on, 24 of them. The English
// releases' own, which a search looks for.
inline constexpr std::size_t kMostBankPairs = 16;
inline constexpr std::uint8_t kCrystalFirstStored = 0x12;
inline constexpr std::size_t kCrystalBankCount = 24;
inline constexpr std::array<std::uint8_t, 7> kGoldSilverBankFix{0x13, 0x1F, 0x14, 0x20,
                                                                0x1F, 0x2E, 0xFF};
inline constexpr std::uint8_t kCrystalFirstRealBank = 0x48;

// The game's buffers for a decompressed picture.
inline constexpr std::size_t kGoldSilverPictureBuffer = 7 * 7 * 16;
inline constexpr std::size_t kCrystalPictureBuffer = 2048;

// Bulbasaur's colours, which the English Gold, Silver and Crystal releases
// all give it.
inline constexpr std::array<std::uint8_t, 4> kBulbasaurColours{0xEC, 0x2F, 0x5F, 0x19};

// Polished Crystal's pictures: seven bytes an entry (the real bank, then
// the front, back and frames' addresses), one for each species (its number
// less one; the egg's at 0xFE) and form; their sides, a nybble each (the
// even entry's high), in a table of their own; palettes of eight bytes, by
// species, species 0 first. Where its three 3.2 releases keep the sides and
// palettes, and Cyndaquil's colours, which all three give it.
inline constexpr std::size_t kPolishedPictureEntries = 394;
inline constexpr std::size_t kPolishedPictureEntry = 7;
inline constexpr std::size_t kPolishedEggPicture = 0xFE;
inline constexpr std::size_t kPolishedSidesLength = kPolishedPictureEntries / 2;
inline constexpr std::size_t kPolishedPaletteEntries = 338;
inline constexpr std::size_t kPolishedPictureBuffer = 0x2000;
inline constexpr std::array<std::uint64_t, 3> kPolishedPictureSides{0x1DC6F9, 0x1E16B8, 0x1EC316};
inline constexpr std::array<std::uint64_t, 3> kPolishedPalettes{0xAAD7, 0xAADC, 0xA5AA};
// Its forms: a list of (species, form) pairs in bank 0, those that change
// only the picture, then those that change the creature, ended by 00; a
// species in one of those forms has the picture (and, for the second kind,
// the colours) of the entry past its species' own that its place gives.
inline constexpr std::size_t kCosmeticForms = 57;
inline constexpr std::size_t kVariantForms = 46;
inline constexpr std::array<std::uint64_t, 3> kPolishedForms{0x3E63, 0x3DD2, 0x3D66};
inline constexpr std::uint8_t kFormBits = 0x1F;
inline constexpr std::uint8_t kPlainForm = 0x01;
inline constexpr std::array<std::uint8_t, 8> kCyndaquilColours{0x7F, 0x03, 0xFF, 0x14,
                                                               0xFD, 0x26, 0x16, 0x4C};

// The species names: ten bytes a species. Names and item names end in
// 0x50 in Gold, Silver, Crystal and their translations, in 0x53 in
// Polished Crystal. The Japanese Gold and Silver keep their names in bank
// 0x14, at 0x7A09, five bytes each.
inline constexpr std::size_t kNameLength = 10;
inline constexpr std::uint8_t kNameEnd = 0x50;
inline constexpr std::uint8_t kPolishedNameEnd = 0x53;
inline constexpr std::uint64_t kJapaneseNames = 0x53A09;

}  // namespace tavirn

#endif  // TAVIRN_GAME_FACTS_TABLES_H_
