#include "support/rival_hacks.h"

#include <vector>

#include "support/name_image.h"

namespace tavirn::test {

namespace {

// The lines the round trips go through, beside the starters': Pikachu
// into Raichu by a stone, Bulbasaur's by level.
void AddOtherLines(RivalHack& hack) {
  hack.entries[0x19] = {0x02, 0x17, 0x1A, 0x00, 0x01, 0x54, 0x00};
  hack.entries[0x1A] = {0x00, 0x01, 0x54, 0x00};
  hack.entries[0x01] = {0x01, 0x10, 0x02, 0x00, 0x01, 0x21, 0x00};
  hack.entries[0x02] = {0x01, 0x20, 0x03, 0x00, 0x01, 0x21, 0x00};
  hack.entries[0x03] = {0x00, 0x01, 0x21, 0x00};
}

// The rival's parties: one battle's three, at `level`, the starters'
// species in the order his parties go.
void AddBattle(std::vector<RivalPartyFact>& parties, const std::uint8_t (&species)[3],
               std::uint8_t level, std::uint8_t type = 0, std::uint8_t item = 0) {
  for (std::uint8_t one : species) parties.push_back({one, level, type, item, false});
}

}  // namespace

RivalHackImage ExtendedSpeciesHack() {
  RivalHackImage hack;
  hack.bytes = CrystalImageBytes(kShippedStarters);
  hack.evolutions = kExtendedEvolutions;
  RivalHack tables;
  tables.species = 252;
  tables.pointer_after = true;
  AddOtherLines(tables);
  // Eevee lists the new species first, then the five ways of the releases.
  tables.entries[0x85] = {0x04, 0x01, 0xFC, 0x02, 0x18, 0x86, 0x02, 0x16, 0x87, 0x02, 0x17,
                          0x88, 0x04, 0x02, 0xC4, 0x04, 0x03, 0xC5, 0x00, 0x01, 0x21, 0x00};
  tables.entries[0xFC] = {0x00, 0x01, 0x21, 0x00};
  // Rhydon's as the hack holds it; Tangela's, Yanma's and Piloswine's
  // moves and species are made up, in the same shape.
  tables.entries[0x70] = {0x07, 0xD0, 0xAD, 0x00, 0x01, 0x1E, 0x00};
  tables.entries[0x72] = {0x07, 0x4C, 0xAE, 0x00, 0x01, 0x47, 0x00};
  tables.entries[0xC1] = {0x07, 0xF6, 0xAF, 0x00, 0x01, 0x21, 0x00};
  tables.entries[0xDD] = {0x07, 0xF6, 0xB0, 0x00, 0x01, 0x21, 0x00};
  const std::uint8_t first[3] = {0x98, 0x9B, 0x9E};
  const std::uint8_t second[3] = {0x99, 0x9C, 0x9F};
  const std::uint8_t last[3] = {0x9A, 0x9D, 0xA0};
  AddBattle(tables.parties, first, 5, 2, 0xAD);
  AddBattle(tables.parties, second, 18);
  AddBattle(tables.parties, second, 24);
  for (int battle = 4; battle <= 7; ++battle) AddBattle(tables.parties, last, 40);
  const PlacedRival placed = SetRivalTables(
      hack.bytes, {kCrystalRival.trainer_classes, kCrystalRival.classes, hack.evolutions}, tables);
  hack.placed = BankClassTable(hack.bytes, kCrystalRival, placed, 0x1E0105, 0x70);

  // The base stats as the hack keeps them, in bank 0x75 with records of
  // 0x25 bytes, one more than the releases'; the names in both cases where
  // the release keeps its base stats, one more too.
  for (std::uint64_t species = 1; species <= 252; ++species) {
    const std::uint64_t record = kExtendedBaseStats + (species - 1) * kExtendedBaseStatsEntry;
    hack.bytes[record] = static_cast<std::uint8_t>(species);
    hack.bytes[record + 0x11] = 0x55;
  }
  SetNameTable(hack.bytes, kExtendedNames, {}, true);
  Bytes record = GameText("Sylveon");
  record.resize(10, 0x50);
  std::copy(record.begin(), record.end(),
            hack.bytes.begin() + static_cast<std::ptrdiff_t>(kExtendedNames + 251 * 10));
  return hack;
}

RivalHackImage MovesToRelearnHack() {
  RivalHackImage hack;
  hack.bytes = GoldImageBytes(kShippedStarters);
  hack.evolutions = kRelearnEvolutions;
  RivalHack tables;
  AddOtherLines(tables);
  for (const RivalPartyFact& english : EnglishGoldRival()) {
    tables.parties.push_back({english.species, english.level, 0});
  }
  hack.placed = SetRivalTables(
      hack.bytes, {kGoldSilverRival.trainer_classes, kGoldSilverRival.classes, hack.evolutions},
      tables);
  // The moves to relearn: a pointer a species, then each entry.
  Bytes entries;
  const std::uint64_t entries_start = kMovesToRelearn + 2 * 251;
  for (std::uint64_t species = 1; species <= 251; ++species) {
    PutWord(hack.bytes, kMovesToRelearn + 2 * (species - 1),
            static_cast<std::uint16_t>(0x4000 + (entries_start + entries.size()) % 0x4000));
    entries.push_back(0x00);
    if (species % 3 == 0) entries.insert(entries.end(), {0x01, 0x21});
    if (species % 5 == 0) entries.insert(entries.end(), {0x0C, 0x2D});
    entries.push_back(0x00);
  }
  std::copy(entries.begin(), entries.end(),
            hack.bytes.begin() + static_cast<std::ptrdiff_t>(entries_start));
  return hack;
}

}  // namespace tavirn::test
