#include "support/crafted_image.h"

#include <algorithm>
#include <random>

#include "game/facts/engine.h"
#include "game/search/banked_pointers.h"
#include "support/lab_listing.h"
#include "support/polished_image.h"
#include "support/rival_image.h"

namespace tavirn::test {

namespace {

// Fills `bytes` by repeating `unit`.
void Tile(Bytes& bytes, const Bytes& unit) {
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = unit[i % unit.size()];
}

constexpr std::uint64_t kCraftedClasses = 0x3C0011;

// The English lab of `engine` laid at a bank's start, each hand-over made
// the command `instead`.
Bytes LabWithoutHandOvers(Engine engine, std::uint8_t instead) {
  Lab lab = EnglishLab(engine);
  for (const std::string& ball : kBallScripts) {
    for (LabCommand& command : lab.Script(ball).commands) {
      if (command.name == "givepoke") command.op = instead;
    }
  }
  return LayLab(lab, kBankSize).bytes;
}

}  // namespace

const std::vector<Crafted>& CraftedCases() {
  static const std::vector<Crafted> cases = {
      {"zeros", [](Bytes&) {}},
      {"all 0xFF", [](Bytes& b) { Tile(b, {0xFF}); }},
      {"random",
       [](Bytes& b) {
         std::mt19937 rng(8);
         for (std::uint8_t& x : b) x = static_cast<std::uint8_t>(rng());
       }},
      // Every place the first byte of a pick-up script.
      {"script openings", [](Bytes& b) { Tile(b, {0x31}); }},
      {"script near misses",
       [](Bytes& b) {
         // The English lab in every 256 bytes, its pointers leading to
         // the copy at the start of each bank, all but the hand-overs.
         Tile(b, LabWithoutHandOvers(Engine::kGoldSilver, 0x2C));
       }},
      // Polished Crystal's lab in every 512 bytes but for the hand-overs,
      // and the start of its name table everywhere.
      {"Polished near misses",
       [](Bytes& b) {
         Bytes unit = LabWithoutHandOvers(Engine::kPolishedCrystal, 0x2E);
         unit.resize(0x200, 0x53);
         for (std::size_t i = 0x130; i < 0x200; i += 10) {
           std::copy_n(Bytes{0x9E, 0xE0, 0xE0, 0xE0, 0x9E}.begin(), 5, unit.begin() + i);
         }
         Tile(b, unit);
       }},
      // Every word a bank address.
      {"bank addresses", [](Bytes& b) { Tile(b, {0x40}); }},
      {"addresses to empty entries",
       [](Bytes& b) {
         Tile(b, {0x00, 0x40});
       }},
      // Every word pointing just past itself, as a trainer class table's
      // first pointer does.
      {"class tables",
       [](Bytes& b) {
         for (std::size_t i = 0; i + 1 < b.size(); i += 2) {
           const auto word = static_cast<std::uint16_t>(0x4000 + (i + 100) % 0x4000);
           b[i] = static_cast<std::uint8_t>(word);
           b[i + 1] = static_cast<std::uint8_t>(word >> 8 | 0x40);
         }
       }},
      // Every byte a picture size the base stats know.
      {"base-stats sizes", [](Bytes& b) { Tile(b, {0x55}); }},
      // Runs of base stats that name every species but the last.
      {"base stats but one",
       [](Bytes& b) {
         for (std::size_t i = 0; i < b.size(); ++i) {
           const std::size_t entry = i / 0x20 % 251;
           b[i] = i % 0x20 == 0x11 ? 0x55 : static_cast<std::uint8_t>(entry + 1);
         }
       }},
      // Every entry a picture pointer to data that decodes long.
      {"pointers to long data",
       [](Bytes& b) {
         Tile(b, {0x13, 0x00, 0x50, 0x13, 0x00, 0x50});
       }},
      {"pointers everywhere",
       [](Bytes& b) {
         std::mt19937 rng(6);
         for (std::size_t i = 0; i < b.size(); ++i) {
           const std::uint32_t r = rng();
           b[i] = static_cast<std::uint8_t>(i % 3 == 0   ? 0x12 + r % 0x12
                                            : i % 3 == 1 ? r
                                                         : 0x40 + r % 0x40);
         }
       }},
      // Bulbasaur's colours everywhere, among colours of every shape.
      {"palettes",
       [](Bytes& b) {
         Tile(b, {0xEC, 0x2F, 0x5F, 0x19});
       }},
      // Every record a name.
      {"names",
       [](Bytes& b) {
         Tile(b, {0x80, 0x80, 0x80, 0x80, 0x80, 0x50, 0x50, 0x50, 0x50, 0x50});
       }},
      // Every three bytes a pointer of bank and address, as a class table
      // of three-byte pointers holds.
      {"three-byte pointers",
       [](Bytes& b) {
         Tile(b, {0x55, 0x00, 0x50});
       }},
      // Polished Crystal's picture entries, sides and parties everywhere:
      // every seven bytes an entry, the egg's alike; every byte two sides;
      // every party a few bytes long and opening as one.
      {"Polished tables",
       [](Bytes& b) {
         Tile(b, {0x5E, 0x00, 0x50, 0x00, 0x50, 0x00, 0x50, 0x55, 0x55, 0x06, 0x50, 0x53, 0x00,
                  0x05, 0x13, 0x00});
       }},
      // Item name tables everywhere that open with MASTER BALL and read to
      // their last string, which is not the "?" a table ends with.
      {"item names",
       [](Bytes& b) {
         Bytes table{0x8C, 0x80, 0x92, 0x93, 0x84, 0x91, 0x7F, 0x81, 0x80, 0x8B, 0x8B, 0x50};
         for (int k = 1; k < 256; ++k) table.insert(table.end(), {0x80, 0x50});
         Tile(b, table);
       }},
      // The egg's code, as Gold loads it, everywhere.
      {"egg code",
       [](Bytes& b) {
         Tile(b, {0x21, 0x00, 0x50, 0x3E, 0x14});
       }},
  };
  return cases;
}

void AddWhatPolishedSearchesNeed(Bytes& bytes) {
  SetPolishedHeader(bytes);
  PutLab(bytes, tavirn::Engine::kPolishedCrystal, 0x3A4000, kShippedStarters);
}

void AddWhatSearchesNeed(Bytes& bytes) {
  PutLab(bytes, tavirn::Engine::kGoldSilver, 0x3A0000, kShippedStarters);
  SetRivalTables(bytes, {kCraftedClasses, 70, 0x3D4000});
  bytes[0x3D4000 + 1] = 0x00;  // The first evolution pointer is no address.
  constexpr std::uint64_t kBaseStats = 0x391B0B;
  for (std::size_t species = 1; species <= 251; ++species) {
    bytes[kBaseStats + (species - 1) * 0x20] = static_cast<std::uint8_t>(species);
    bytes[kBaseStats + (species - 1) * 0x20 + 0x11] = 0x55;
  }
  const Bytes bank_fix{0x13, 0x1F, 0x14, 0x20, 0x1F, 0x2E, 0xFF};
  std::copy(bank_fix.begin(), bank_fix.end(), bytes.begin() + 0x391878);
  // Nothing fits where the English releases keep their tables, so that
  // every table is searched for.
  for (std::uint64_t english :
       {0x48000, 0x120000, 0x7C000, 0x124000, 0x51B0B, 0x51424, 0xAD3D, 0xA8CE, 0x517C2, 0x1B0B74,
        0x53384, 0x3993E, 0x39999, 0x427BD, 0x425B1}) {
    std::copy_n(Bytes{0x00, 0x80, 0x00}.begin(), 3,
                bytes.begin() + static_cast<std::ptrdiff_t>(english));
  }
}

void RemoveTwoByteClassTable(Bytes& bytes) { PutWord(bytes, kCraftedClasses, 0x0000); }

}  // namespace tavirn::test
