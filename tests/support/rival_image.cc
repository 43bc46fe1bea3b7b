/*
 * Lays a trainer class table with its parties, and an evolution table with its entries, into an
 * image's bytes, and reports where each piece landed. SetRivalTables gathers the parties and then
 * the entries in buffers of their own, writing each pointer from the buffer's size so far, and
 * copies a buffer in once it is known to fit its bank. BankClassTable reads those pointers back,
 * so it has to run after SetRivalTables and on the same `at`. DamagedRivalBank lays the tables
 * once in a single bank and damages copies of it.
 */
#include "support/rival_image.h"

#include <map>
#include <stdexcept>

namespace tavirn::test {

namespace {

constexpr std::uint64_t kBank = 0x4000;

// The address as seen in the switchable bank, with the bank number lost: 0x3993E is 0x193E into
// bank 0x0E and gives 0x593E.
std::uint16_t AddressOf(std::uint64_t offset) {
  return static_cast<std::uint16_t>(0x4000 + offset % kBank);
}

// Evolutions, 00, level-up moves, 00, for the species the tests use; every
// other species neither evolves nor learns anything.
const std::map<std::uint8_t, Bytes>& Entries() {
  // Built on the first call and shared from then on. Bayleef's 01 20 9A reads as kind 1, level 32,
  // into 0x9A. Kind 5 takes four bytes where the others here take three, so a reader has to know
  // the kind to find the next one.
  static const std::map<std::uint8_t, Bytes> entries = {
      // Chikorita, as English Crystal has it.
      {0x98, {0x01, 0x10, 0x99, 0x00, 0x01, 0x21, 0x01, 0x2d, 0x08, 0x4b, 0x0c, 0x73, 0x0f,
              0x4d, 0x16, 0xeb, 0x1d, 0x22, 0x24, 0x71, 0x2b, 0xdb, 0x32, 0x4c, 0x00}},
      {0x99, {0x01, 0x20, 0x9A, 0x00, 0x01, 0x21, 0x01, 0x2D, 0x01, 0x4B, 0x0C, 0x73, 0x00}},
      {0x9A, {0x00, 0x01, 0x21, 0x01, 0x2D, 0x01, 0x4B, 0x01, 0x73, 0x29, 0x71, 0x00}},
      {0x9B, {0x01, 0x0E, 0x9C, 0x00, 0x01, 0x21, 0x01, 0x2B, 0x06, 0x34, 0x00}},
      {kQuilava, {0x01, 0x24, 0x9D, 0x00, 0x01, 0x21, 0x01, 0x2B, 0x06, 0x34, 0x0C, 0x6C, 0x00}},
      {kTyphlosion, {0x00, 0x01, 0x21, 0x01, 0x2B, 0x06, 0x34, 0x0C, 0x6C, 0x2D, 0xAC, 0x00}},
      {0x9E, {0x01, 0x12, 0x9F, 0x00, 0x01, 0x0A, 0x01, 0x2B, 0x07, 0x37, 0x00}},
      {0x9F, {0x01, 0x1E, 0xA0, 0x00, 0x01, 0x0A, 0x01, 0x2B, 0x07, 0x37, 0x0D, 0x2C, 0x00}},
      {0xA0, {0x00, 0x01, 0x0A, 0x01, 0x2B, 0x07, 0x37, 0x0D, 0x2C, 0x00}},
      {kOddish, {0x01, 0x15, kGloom, 0x00, 0x01, 0x47, 0x07, 0x4D, 0x00}},
      // Leaf Stone, then Sun Stone.
      {kGloom, {0x02, 0x0A, kVileplume, 0x02, 0xA9, 0xB6, 0x00, 0x01, 0x47, 0x00}},
      {kVileplume, {0x00, 0x01, 0x47, 0x00}},
      {kLapras, {0x00, 0x01, 0x37, 0x01, 0x2D, 0x01, 0x37, 0x08, 0x2F, 0x0F,
                 0x36, 0x14, 0x3A, 0x1E, 0x2D, 0x24, 0x39, 0x2A, 0x3B, 0x00}},
      // Eevee's five ways: three stones, then happiness by day and by night.
      {0x85,
       {0x02, 0x18, 0x86, 0x02, 0x16, 0x87, 0x02, 0x17, 0x88, 0x04, 0x02, 0xC4, 0x04, 0x03, 0xC5,
        0x00, 0x01, 0x21, 0x00}},
      // Kadabra by trade; Tyrogue by comparing its stats.
      {0x40, {0x03, 0xFF, 0x41, 0x00, 0x01, 0x5D, 0x00}},
      {0xEC,
       {0x05, 0x14, 0x01, 0x6A, 0x05, 0x14, 0x02, 0x6B, 0x05, 0x14, 0x03, 0xED, 0x00, 0x01, 0x21,
        0x00}},
  };
  return entries;
}

}  // namespace

// The rows go by threes, one for each starter's line at the same level, and SetRivalTables takes
// them strictly in this order. At level 32 Quilava stands beside two final stages because its
// entry evolves it only at 0x24, 36.
const std::vector<RivalPartyFact>& EnglishGoldRival() {
  // The creatures before his starter vary with the type.
  static const std::vector<RivalPartyFact> parties = {
      {0x98, 5, 0},  {0x9B, 5, 0},  {0x9E, 5, 0},  {0x99, 16, 2}, {0x9C, 16, 2}, {0x9F, 16, 2},
      {0x99, 22, 0}, {0x9C, 22, 0}, {0x9F, 22, 0}, {0x9A, 32, 1}, {0x9C, 32, 1}, {0xA0, 32, 1},
      {0x9A, 38, 3}, {0x9D, 38, 3}, {0xA0, 38, 3}, {0x9A, 45, 1}, {0x9D, 45, 1}, {0xA0, 45, 1},
      {0x9A, 48, 3}, {0x9D, 48, 3}, {0xA0, 48, 3},
  };
  return parties;
}

namespace {

// One creature of a party of `type`.
void PutCreature(Bytes& out, std::uint8_t type, std::uint8_t level, std::uint8_t species,
                 std::uint8_t item = 0x12) {
  out.push_back(level);
  out.push_back(species);
  // The item comes before the moves. Type 0 takes two bytes, type 2 three, type 1 six and type 3
  // seven.
  if (type >= 2) out.push_back(item);
  if (type == 1 || type == 3) out.insert(out.end(), {0x01, 0x02, 0x03, 0x04});
}

}  // namespace

PlacedRival SetRivalTables(Bytes& bytes, const RivalTables& at, const RivalHack& hack) {
  const std::vector<RivalPartyFact>& facts =
      hack.parties.empty() ? EnglishGoldRival() : hack.parties;
  // The loop below takes 15 and then 6 facts by a running index without a bound of its own, so the
  // count must be right here.
  if (facts.size() != 21) throw std::logic_error("the rival has 21 parties");
  PlacedRival placed;
  // The class table, then each class's parties.
  Bytes parties;
  // The parties follow the last pointer directly: for the Gold and Silver table, 0x3993E + 2 * 66
  // = 0x399C2.
  const std::uint64_t parties_start = at.trainer_classes + 2 * at.classes;
  std::size_t rival_party = 0;
  for (std::size_t trainer_class = 1; trainer_class <= at.classes; ++trainer_class) {
    const std::uint64_t pointer = at.trainer_classes + 2 * (trainer_class - 1);
    placed.class_pointers.push_back(pointer);
    // Written before the class's own parties are added, so the buffer's size is still the start of
    // its first party.
    PutWord(bytes, pointer, AddressOf(parties_start + parties.size()));
    const std::size_t count = trainer_class == 9 ? 15 : trainer_class == 42 ? 6 : 1;
    for (std::size_t n = 0; n < count; ++n) {
      parties.insert(parties.end(), {0xE6, 0x50});  // The rival's name; others' alike.
      // Type 0, one creature of species 0x13 at level 10, and the closing FF.
      if (count == 1) {
        parties.insert(parties.end(), {0x00, 0x0A, 0x13, 0xFF});
        continue;
      }
      const RivalPartyFact& fact = facts[rival_party++];
      // Taken before the type is added, as the offset is where the next byte will go.
      const std::uint64_t type_byte = parties_start + parties.size();
      parties.push_back(fact.type);
      // His starter always comes last. A level 16 party of type 2 is E6 50 02, 0E 5C 12, 10 99 12,
      // FF: the type is at 2 from its start, the starter at 6 and the end at 9.
      if (fact.others && fact.type != 0) {
        PutCreature(parties, fact.type, fact.level - 2, 0x5C);  // Gastly.
      }
      if (fact.others && fact.level > 30) {
        PutCreature(parties, fact.type, fact.level - 1, 0x29);  // Zubat.
      }
      const std::uint64_t creature = parties_start + parties.size();
      PutCreature(parties, fact.type, fact.level, fact.species, fact.item);
      // The closing FF is added only after this, so the size here is its offset.
      placed.parties.push_back({creature, fact.type, fact.level, fact.species, type_byte,
                                parties_start + parties.size()});
      parties.push_back(0xFF);
    }
  }
  // The pointers carry no bank, so a party past the bank's end could not be reached. Parties that
  // end exactly at the bank's end are refused too.
  if (parties_start / kBank != (parties_start + parties.size()) / kBank) {
    throw std::logic_error("the parties do not fit in the class table's bank");
  }
  std::copy(parties.begin(), parties.end(),
            bytes.begin() + static_cast<std::ptrdiff_t>(parties_start));

  // The evolution pointers, then each species' entry, as in the games: a
  // species without a hand-made one neither evolves nor learns anything.
  Bytes entries;
  const std::uint64_t pointers_end = at.evolutions + 2 * hack.species;
  // The extra word takes the place of the first entry's bytes, so the entries start two bytes
  // later. At 0x427BD with 251 species they start at 0x429B3, or at 0x429B5 with the word.
  const std::uint64_t entries_start = pointers_end + (hack.pointer_after ? 2 : 0);
  for (std::size_t species = 1; species <= hack.species; ++species) {
    PutWord(bytes, at.evolutions + 2 * (species - 1), AddressOf(entries_start + entries.size()));
    // Done before the last entry is added, so both words point to its start.
    if (species == hack.species && hack.pointer_after) {
      PutWord(bytes, pointers_end, AddressOf(entries_start + entries.size()));
    }
    const auto number = static_cast<std::uint8_t>(species);
    auto own = hack.entries.find(number);
    auto known = Entries().find(number);
    // A hack's own entry is looked up first and replaces the hand-made one whole.
    if (own != hack.entries.end()) {
      entries.insert(entries.end(), own->second.begin(), own->second.end());
    } else if (known != Entries().end()) {
      entries.insert(entries.end(), known->second.begin(), known->second.end());
    } else {
      // An empty list of evolutions, then an empty list of moves.
      entries.insert(entries.end(), {0x00, 0x00});
    }
  }
  if (entries_start / kBank != (entries_start + entries.size()) / kBank) {
    throw std::logic_error("the evolutions do not fit in their bank");
  }
  std::copy(entries.begin(), entries.end(),
            bytes.begin() + static_cast<std::ptrdiff_t>(entries_start));
  return placed;
}

PlacedRival BankClassTable(Bytes& bytes, const RivalTables& at, const PlacedRival& placed,
                           std::uint64_t table, std::uint64_t late_bank) {
  const std::uint64_t bank = at.trainer_classes / kBank;
  auto class_start = [&](std::size_t trainer_class) {
    // The old pointers have no bank, so it is taken from the table's own place.
    return bank * kBank + WordOf(bytes, at.trainer_classes + 2 * (trainer_class - 1)) - 0x4000;
  };
  const std::uint64_t late_start = class_start(42);
  // Parties lie in class order, so class 44's start ends class 43's; the table needs at least 44
  // classes.
  const std::uint64_t late_end = class_start(44);  // Class 43's one party, too.
  // A whole number of banks, so the moved parties keep their addresses and only the bank byte
  // differs.
  const std::uint64_t moved_by = (late_bank - bank) * kBank;
  std::copy(bytes.begin() + static_cast<std::ptrdiff_t>(late_start),
            bytes.begin() + static_cast<std::ptrdiff_t>(late_end),
            bytes.begin() + static_cast<std::ptrdiff_t>(late_start + moved_by));
  // Reads the old table, so it must come before the first pointer is cleared below. A start of
  // 0x39A00 is written as 0E 00 5A.
  for (std::size_t c = 1; c <= at.classes; ++c) {
    const std::uint64_t start = class_start(c) + (c == 42 || c == 43 ? moved_by : 0);
    bytes[table + 3 * (c - 1)] = static_cast<std::uint8_t>(start / kBank);
    PutWord(bytes, table + 3 * (c - 1) + 1, AddressOf(start));
  }
  PutWord(bytes, at.trainer_classes, 0x0000);
  std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(late_start), late_end - late_start, 0x00);
  PlacedRival moved = placed;
  // The first 15 are class 9's, which stay where they were.
  for (std::size_t i = 15; i < moved.parties.size(); ++i) {
    moved.parties[i].creature += moved_by;
    moved.parties[i].type_byte += moved_by;
    moved.parties[i].end_byte += moved_by;
  }
  moved.class_pointers.clear();
  for (std::size_t c = 1; c <= at.classes; ++c) moved.class_pointers.push_back(table + 3 * (c - 1));
  return moved;
}

Bytes DamagedRivalBank(std::mt19937& rng) {
  // The image is built once. Only bank 0x0E is kept, so offsets in the result count from the
  // bank's start.
  static const Bytes clean = [] {
    Bytes image = GoldImageBytes(kShippedStarters);
    SetRivalTables(image, {0x38000 + kDamagedClasses, 66, 0x38000 + kDamagedEvolutions});
    return Bytes(image.begin() + 0x38000, image.begin() + 0x3C000);
  }();
  Bytes bank = clean;
  const int changes = 1 + static_cast<int>(rng() % 8);
  for (int k = 0; k < changes; ++k) {
    // Mostly where the tables are, sometimes anywhere.
    std::size_t at = rng() % 4 == 0 ? rng() % bank.size() : kDamagedClasses + rng() % 0x500;
    // In all, half the changes fall on the evolutions, three in eight on the classes and one in
    // eight anywhere.
    if (rng() % 2 == 0) at = kDamagedEvolutions + rng() % 0x300;
    bank[at] = static_cast<std::uint8_t>(rng());
  }
  // One bank in eight is cut to between 0 and 0x3FFF bytes, so it may be empty.
  if (rng() % 8 == 0) bank.resize(rng() % bank.size());
  return bank;
}

}  // namespace tavirn::test
