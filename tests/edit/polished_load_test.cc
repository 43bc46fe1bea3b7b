// Polished Crystal 3.2's lab: its listing holds the hack's own bytes; its
// releases are found where they keep the lab and elsewhere by searching,
// with the species of nine bits and Lyra's names read; older releases, and
// images whose scripts do not read, are not taken.

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "edit/image_summary.h"
#include "edit/image_text.h"
#include "edit/species_lookup.h"
#include "game/facts/engine.h"
#include "game/facts/english_places.h"
#include "game/facts/script_commands.h"
#include "game/facts/tables.h"
#include "game/lab/script_reader.h"
#include "game/starters/lab_scripts.h"
#include "game/starters/starter_places.h"
#include "image/cartridge_header.h"
#include "support/lab_listing.h"
#include "support/loading_test.h"
#include "support/polished_image.h"
#include "support/sha1.h"
#include "support/temp_image.h"

namespace tavirn {
namespace {

using test::Bytes;
using test::PolishedRelease;

constexpr std::array<StarterSlot, kSlotCount> kShipped = test::kShippedStarters;

class PolishedLabTest : public test::LoadingTest {};

TEST(PolishedListing, HoldsTheHacksOwnBytesAtItsPlaces) {
  const test::LaidLab laid =
      test::LayLab(test::EnglishLab(Engine::kPolishedCrystal), kPolishedPlaces.scripts[0]);
  // The stretch from the first ball's script to the end of the one the
  // three lead to, as the English release holds it.
  EXPECT_EQ(laid.bytes.size(), 293u);
  EXPECT_EQ(test::Sha1(laid.bytes), "67261b42c62911236638bacb2bfffc45ec3549bb");
  EXPECT_EQ(laid.balls, kPolishedPlaces.scripts);
  EXPECT_EQ(laid.at.at("ElmDirectionsScript"), 0x0A49CFu);
  // Each ball's starter bytes: picture, cry, the hand-over with its form,
  // level and item, and Lyra's pick.
  struct Row {
    std::uint8_t species, lyras;
  };
  const std::array<Row, kSlotCount> rows{{{0x9B, 0x98}, {0x9E, 0x9B}, {0x98, 0x9E}}};
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    SCOPED_TRACE(i);
    const std::size_t at = laid.balls[i] - laid.balls[0];
    EXPECT_EQ(laid.bytes[at + test::kPolishedPicture], rows[i].species);
    EXPECT_EQ(laid.bytes[at + test::kPolishedCry], rows[i].species);
    EXPECT_EQ(Bytes(laid.bytes.begin() + at + test::kPolishedGive - 1,
                    laid.bytes.begin() + at + test::kPolishedGive + 7),
              (Bytes{0x2F, rows[i].species, 0x01, 0x05, 0x44, 0x01, 0x00, 0x00}));
    EXPECT_EQ(laid.bytes[at + test::kPolishedLyrasName], rows[i].lyras);
  }
}

TEST_F(PolishedLabTest, EachReleaseIsFoundWhereItKeepsTheLab) {
  struct Case {
    PolishedRelease release;
    std::array<std::uint64_t, kSlotCount> scripts;
    const char* described;
    std::array<const char*, kSlotCount> names;
  };
  const Case cases[] = {
      {PolishedRelease::kEnglish,
       kPolishedPlaces.scripts,
       "Pokémon Polished Crystal 3.2",
       {"Cyndaquil", "Totodile", "Chikorita"}},
      {PolishedRelease::kSpanish,
       kPolishedTranslatedScripts[0],
       "Pokémon Polished Crystal 3.2",
       {"Cyndaquil", "Totodile", "Chikorita"}},
      {PolishedRelease::kGerman,
       kPolishedTranslatedScripts[1],
       "Pokémon Polished Crystal 3.2 (German)",
       {"Feurigel", "Karnimani", "Endivie"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.described);
    const ImageSummary summary = Load(test::PolishedImageBytes(kShipped, c.release));
    EXPECT_EQ(summary.places.found_by, FoundBy::kKnownPlace);
    EXPECT_EQ(summary.places.engine, Engine::kPolishedCrystal);
    EXPECT_EQ(summary.places.scripts, c.scripts);
    EXPECT_EQ(summary.starters, test::Holding({{{{"9B", "5"}, {"9E", "5"}, {"98", "5"}}}}, "44"));
    EXPECT_EQ(DescribeImage(summary.header, summary.places, summary.language), c.described);
    for (std::size_t i = 0; i < kSlotCount; ++i) {
      EXPECT_EQ(summary.names.Name(kShipped[i].species), c.names[i]);
    }
    EXPECT_TRUE(LabDisagreements(summary.lab).empty());
    // Its rival's parties are of another kind.
    EXPECT_FALSE(summary.places.rival.found);
  }
}

TEST_F(PolishedLabTest, LyraNamesTheBallSheTakesInTheScriptOfTheOneThePlayerTook) {
  const ImageSummary summary = Load(test::PolishedImageBytes(kShipped));
  for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
    SCOPED_TRACE(slot);
    // The player takes ball k; Lyra then takes ball kLyrasBall[k] and names it.
    std::size_t named_in = 0;
    while (test::kLyrasBall[named_in] != slot) ++named_in;
    EXPECT_EQ(
        summary.places.named_elsewhere[slot],
        std::vector<std::uint64_t>{summary.places.scripts[named_in] + test::kPolishedLyrasName});
    EXPECT_EQ(
        LabSpeciesOffsets(summary.places, slot),
        (std::vector<std::uint64_t>{summary.places.scripts[slot] + test::kPolishedPicture,
                                    summary.places.scripts[slot] + test::kPolishedCry,
                                    summary.places.scripts[named_in] + test::kPolishedLyrasName}));
  }
}

TEST_F(PolishedLabTest, SpeciesPastAByteAreReadWithTheirFormBytes) {
  const std::array<StarterSlot, kSlotCount> slots{{{0x101, 7}, {0x123, 100}, {0xFF, 1}}};
  const ImageSummary summary = Load(test::PolishedImageBytes(slots));
  ASSERT_TRUE(summary.places.found());
  EXPECT_EQ(summary.starters, test::Holding({{{{"101", "7"}, {"123", "100"}, {"FF", "1"}}}}, "44"));
  EXPECT_EQ(summary.names.Name(0x101), "Mismagius");
  EXPECT_EQ(summary.names.Name(0x123), "Annihilape");  // Ten letters, no end.
  EXPECT_EQ(summary.names.Name(0xFF), "Egg");
  EXPECT_EQ(summary.names.Name(0xFD), "Wynaut");
  EXPECT_EQ(summary.names.Name(0x100), "");
  EXPECT_TRUE(LabDisagreements(summary.lab).empty());
}

TEST_F(PolishedLabTest, AMovedLabIsFoundBySearching) {
  for (const std::uint64_t at : {std::uint64_t{0x0A4000}, std::uint64_t{0x1A3E00}}) {
    SCOPED_TRACE(at);
    Bytes image = test::PatternBytes(test::kImageSize);
    test::SetPolishedHeader(image);
    const auto balls = test::PutLab(image, Engine::kPolishedCrystal, at, kShipped);
    const ImageSummary summary = Load(image);
    EXPECT_EQ(summary.places.found_by, FoundBy::kSearch);
    EXPECT_EQ(summary.places.engine, Engine::kPolishedCrystal);
    EXPECT_EQ(summary.places.scripts, balls);
    // No name table: the English names of Crystal's species, none of the
    // hack's own, whose numbers Crystal's names do not cover.
    EXPECT_EQ(summary.names.Name(0x9B), "Cyndaquil");
    EXPECT_EQ(summary.names.Name(0xFD), "");
    EXPECT_EQ(DescribeSpeciesText("FD", summary.names).text, "name not known");
    EXPECT_EQ(DescribeSpeciesText("100", summary.names).kind, SpeciesNote::Kind::kInvalid);
  }
}

TEST_F(PolishedLabTest, OlderReleasesAndScriptsThatDoNotReadAreNotTaken) {
  struct Case {
    const char* name;
    std::function<void(Bytes&)> change;
  };
  const std::uint64_t first = kPolishedPlaces.scripts[0];
  const Case cases[] = {
      {"version 3.0", [](Bytes& b) { b[kVersionOffset] = 0x30; }},
      {"older colour flag", [](Bytes& b) { b[kColourFlagOffset] = 0xC0; }},
      {"Crystal's header", [](Bytes& b) { test::SetHeader(b, "PM_CRYSTAL", "BYTE"); }},
      // A command past the engine's before the hand-over.
      {"unknown command", [&](Bytes& b) { b[first + 0x22] = 0xF0; }},
      // Machine code in a script.
      {"callasm", [&](Bytes& b) { b[first + 0x22] = kCallasm; }},
      // Inline text where the script goes on.
      {"writethistext", [&](Bytes& b) { b[first + 0x22] = 0xB8; }},
      // A picture of the party's creature.
      {"pokepic 0", [&](Bytes& b) { b[first + test::kPolishedPicture] = 0; }},
      // Lyra takes a ball no script hides first.
      {"Lyra's ball", [&](Bytes& b) { b[first + 0x38] = 0x06; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes image = test::PolishedImageBytes(kShipped);
    c.change(image);
    const ImageSummary summary = Load(image);
    EXPECT_FALSE(summary.places.found());
    EXPECT_FALSE(summary.places.changeable());
    EXPECT_EQ(summary.starters, StarterTexts{});
  }
}

TEST(PolishedReader, RandomBytesNeverReadPastTheBankOrRunOn) {
  const ScriptCommands& ops = kPolishedCommands;
  std::mt19937 rng(20261225);
  for (int round = 0; round < 3000; ++round) {
    Bytes bytes(64 + rng() % 600);
    for (auto& byte : bytes) {
      const std::uint32_t r = rng() % 12;
      byte = static_cast<std::uint8_t>(r == 0   ? ops.pokepic
                                       : r == 1 ? ops.cry
                                       : r == 2 ? ops.givepoke
                                       : r == 3 ? ops.jump_ahead
                                       : r == 4 ? ops.branches_ahead[0]
                                       : r < 7  ? 0x9B
                                       : r < 9  ? 0x00
                                                : rng());
    }
    bytes[0] = ops.checkevent;
    const Bank bank{0x29, bytes};
    if (const std::optional<PickupOperands> read =
            ReadPickupScript(bank, 0, Engine::kPolishedCrystal)) {
      for (const auto& [from, to] : read->read) {
        EXPECT_GE(from, bank.FileOffset(0));
        EXPECT_LE(to, bank.FileOffset(bytes.size()));
      }
      // The form byte after every species operand lies in the bank.
      EXPECT_LT(read->give_level, bank.FileOffset(bytes.size()));
      for (std::uint64_t at : read->pictures) EXPECT_LT(at + 1, bank.FileOffset(bytes.size()));
    }
  }
}

}  // namespace
}  // namespace tavirn
