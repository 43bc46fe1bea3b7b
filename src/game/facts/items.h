// The items a starter may hold: which numbers name what in Gold, Silver and
// Crystal and in Polished Crystal, where the releases keep the item names
// and the items' attributes, and how each language names its TMs and HMs.

#ifndef TAVIRN_GAME_FACTS_ITEMS_H_
#define TAVIRN_GAME_FACTS_ITEMS_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/facts/engine.h"

namespace tavirn {

// 0 hands over a creature holding nothing; the retail starters hold a
// Berry, Polished Crystal's an Oran Berry.
inline constexpr std::uint8_t kNoItem = 0;
inline constexpr std::uint8_t kBerry = 0xAD;
inline constexpr std::uint8_t kOranBerry = 0x44;

// What a number is as a held item, and so whether a creature may hold it.
enum class ItemKind {
  kNothing,      // 0: holds nothing.
  kItem,         // One a creature may hold.
  kTm,           // A TM: the game's own Give menu allows it.
  kHm,           // An HM: the Give menu does not.
  kKeyItem,      // Carried out of the bag, it could be had twice.
  kMail,         // Its message needs another command.
  kPlaceholder,  // Names no item.
  kListEnd,      // 0xFF, which ends the bag's lists.
  kPastRange,    // Past the items of the engine (Polished Crystal's end at 0xFE).
};

// True for the kinds of number that name no item at all.
constexpr bool NamesNoItem(ItemKind kind) {
  return kind == ItemKind::kPlaceholder || kind == ItemKind::kListEnd ||
         kind == ItemKind::kPastRange;
}

// Gold, Silver and Crystal: TMs 01 to 50 from 0xBF, skipping the numbers
// 0xC3 and 0xDC, then HMs 01 to 07 from 0xF3. The game names them itself,
// from 0xBF on, and never from its table.
inline constexpr std::uint8_t kFirstTm = 0xBF;
inline constexpr std::uint8_t kFirstHm = 0xF3;
inline constexpr std::uint8_t kLastHm = 0xF9;
inline constexpr std::uint8_t kMadeNames = kFirstTm;
inline constexpr std::array<std::uint8_t, 2> kTmGaps{0xC3, 0xDC};

// Mail.
inline constexpr std::uint8_t kFirstMail = 0xB5;
inline constexpr std::uint8_t kLastMail = 0xBD;
inline constexpr std::uint8_t kFlowerMail = 0x9E;

// The numbers that name no item: the English releases' placeholders, which
// Crystal gives four of to items of its own (CLEAR BELL, GS BALL, BLUE
// CARD, EGG TICKET, which are key items there).
inline constexpr std::array<std::uint8_t, 37> kGoldSilverPlaceholders{
    0x06, 0x19, 0x2D, 0x32, 0x38, 0x46, 0x5A, 0x64, 0x73, 0x74, 0x78, 0x81, 0x87,
    0x88, 0x89, 0x8D, 0x8E, 0x91, 0x93, 0x94, 0x95, 0x99, 0x9A, 0x9B, 0xA2, 0xAB,
    0xB0, 0xB3, 0xBE, 0xC3, 0xDC, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF};
inline constexpr std::array<std::uint8_t, 4> kCrystalItemsOfPlaceholders{0x46, 0x73, 0x74, 0x81};
// The placeholders whose strings the releases' item names all hold alike:
// a hack that numbers its items otherwise names them.
inline constexpr std::array<std::uint8_t, 5> kSharedPlaceholderNames{0x06, 0x19, 0x2D, 0x32, 0x38};
inline constexpr std::array<std::uint8_t, 18> kGoldSilverKeyItems{
    0x07, 0x36, 0x37, 0x3A, 0x3B, 0x3D, 0x42, 0x43, 0x44,
    0x45, 0x47, 0x7F, 0x80, 0x82, 0x85, 0x86, 0xAF, 0xB2};

// The table of item attributes, 256 entries of seven bytes in bank 1, item
// n at (n - 1) * 7 (item 0 uses the last): price (two bytes), held effect,
// parameter, permissions, pocket and menus. Its pocket byte says 2 for a
// key item and 4 for a TM or an HM; its permissions' top bit forbids
// tossing, which the key items and the HMs alone have; the placeholders'
// entries are all alike. Where each release keeps it.
inline constexpr std::size_t kItemAttributesEntry = 7;
inline constexpr std::size_t kItemAttributesEntries = 256;
inline constexpr std::size_t kPermissions = 4;
inline constexpr std::size_t kPocket = 5;
inline constexpr std::array<std::uint8_t, kItemAttributesEntry> kPlaceholderAttributes{
    0x99, 0x99, 0x00, 0x00, 0x00, 0x01, 0x00};
inline constexpr std::uint8_t kCannotToss = 0x80;
inline constexpr std::uint8_t kItemPocket = 1, kKeyPocket = 2, kBallPocket = 3, kTmPocket = 4;
inline constexpr std::array<std::uint64_t, 10> kItemAttributes{
    0x68A0, 0x6866, 0x67C1, 0x6B93, 0x6B58, 0x67DB, 0x67E0, 0x67E2, 0x67D8, 0x68A4};

// The item names: 256 strings of their own length, each ended by 0x50,
// string k naming item k + 1 (the last, "?", is what item 0 reaches), at
// the place the fourth entry of the table of name pointers gives (bank,
// then address). Where the releases keep those tables: English Gold and
// Silver, English and Italian Crystal, the Japanese Gold and Silver,
// French Crystal, Spanish and German Crystal, and Dutch Gold.
inline constexpr std::size_t kItemNameStrings = 256;
inline constexpr std::size_t kItemNamesPointer = 9;  // The fourth entry's place.
// The releases' tables of name pointers, then that of a Crystal hack with
// items of its own, whose names end early.
inline constexpr std::array<std::uint64_t, 7> kNamePointers{0x35EE, 0x33AB, 0x3550, 0x3398,
                                                            0x3395, 0x35F1, 0x33C7};
// A Latin name is at most twelve letters, a kana one eight.
inline constexpr std::size_t kMostItemNameBytes = 12;

// Polished Crystal 3.2: items 0x01 to 0xFE, every one a creature may hold
// (its key items and TMs have numbers of their own elsewhere); 255 names,
// each ended by 0x53, string k naming item k, where its releases keep them.
inline constexpr std::uint8_t kPolishedLastItem = 0xFE;
inline constexpr std::size_t kPolishedItemNameStrings = 255;
inline constexpr std::uint64_t kPolishedItemNames = 0x039608;
// Its Spanish and German translations keep their table of name pointers
// here, entries of four bytes (an index, then a bank and an address); the
// item names' entry is the English release's in Spanish, whose names are
// where the English ones are, and points to bank 0x17 in German. The
// first entries are looked at for it.
inline constexpr std::uint64_t kPolishedTranslatedNamePointers = 0x2D3A;
inline constexpr std::size_t kPolishedNamePointerEntry = 4;
inline constexpr std::size_t kPolishedNamePointersLooked = 8;
inline constexpr std::array<std::uint8_t, 4> kPolishedItemNamesEntry{0x00, 0x0E, 0x08, 0x56};
inline constexpr std::array<std::uint8_t, 4> kGermanItemNamesEntry{0x00, 0x17, 0x00, 0x40};
inline constexpr std::uint64_t kGermanPolishedItemNames = 0x05C000;

// How each language names its TMs and HMs, by the last letter of the game
// code: English, Italian and the rest TM and HM; French CT and CS; Spanish
// MT and MO; German and Dutch TM and VM; Japanese in kana.
struct MachinePrefixes {
  std::string_view tm;
  std::string_view hm;
};
constexpr MachinePrefixes MachinePrefixesOf(char region) {
  switch (region) {
    case 'F':
      return {.tm = "CT", .hm = "CS"};
    case 'S':
      return {.tm = "MT", .hm = "MO"};
    case 'D':
    case 'H':
      return {.tm = "TM", .hm = "VM"};
    case 'J':
      return {.tm = "わざマシン", .hm = "ひでんマシン"};
    default:
      return {.tm = "TM", .hm = "HM"};
  }
}

}  // namespace tavirn

#endif  // TAVIRN_GAME_FACTS_ITEMS_H_
