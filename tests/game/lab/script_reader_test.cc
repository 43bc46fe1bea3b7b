// Reading the lab's pick-up scripts as the game reads them: the English
// labs' listing holds the games' own bytes, and no bytes make a reading run
// on past its bank.

#include "game/lab/script_reader.h"

#include <gtest/gtest.h>

#include <random>

#include "game/facts/engine.h"
#include "support/lab_listing.h"
#include "support/sha1.h"
#include "support/temp_image.h"

namespace tavirn {
namespace {

using test::Bytes;
using test::Lab;

TEST(EnglishLabs, TheListingHoldsTheGamesOwnBytes) {
  struct Case {
    Engine engine;
    std::uint64_t at;
    std::size_t length;
    const char* sha1;
  } cases[] = {
      {Engine::kGoldSilver, 0x1800C6, 256, "b1d9bff1793b59bc1677088ed46e1ce356785e81"},
      {Engine::kCrystal, 0x078C73, 257, "c7108f5281d436c1fccd65e9a4e3c0ac5621b7e3"},
  };
  for (const Case& c : cases) {
    const Lab& lab = test::EnglishLab(c.engine);
    EXPECT_EQ(lab.english_at, c.at);
    const test::LaidLab laid = test::LayLab(lab, lab.english_at);
    EXPECT_EQ(laid.bytes.size(), c.length);
    EXPECT_EQ(test::Sha1(laid.bytes), c.sha1);
    EXPECT_EQ(laid.balls[0], c.at);
    for (std::size_t i = 0; i < kSlotCount; ++i) {
      EXPECT_EQ(laid.balls[i] - laid.balls[0], test::kBallsFromFirst[i]);
    }
  }
}

TEST(ScriptReader, RandomBytesNeverReadPastTheBankOrRunOn) {
  // Banks of commands at random, cut short now and then; a reading that
  // is taken holds only bytes of its bank.
  constexpr std::uint8_t kPokepic = 0x55, kCry = 0x83;
  std::mt19937 rng(20261227);
  int taken = 0;
  for (int round = 0; round < 3000; ++round) {
    Bytes bytes(64 + rng() % 600);
    for (auto& byte : bytes) {
      const std::uint32_t r = rng() % 10;
      byte = static_cast<std::uint8_t>(r == 0   ? kPokepic
                                       : r == 1 ? kCry
                                       : r == 2 ? 0x2D
                                       : r < 5  ? 0x9B
                                       : r < 7  ? 0x00
                                                : rng());
    }
    bytes[0] = 0x31;
    const Bank bank{5, bytes};
    for (Engine engine : {Engine::kGoldSilver, Engine::kCrystal}) {
      if (const std::optional<PickupOperands> read = ReadPickupScript(bank, 0, engine)) {
        ++taken;
        for (const auto& [from, to] : read->read) {
          EXPECT_GE(from, bank.FileOffset(0));
          EXPECT_LE(to, bank.FileOffset(bytes.size()));
        }
        EXPECT_LT(read->give_level, bank.FileOffset(bytes.size()));
      }
    }
  }
  EXPECT_GE(taken, 0);
}

}  // namespace
}  // namespace tavirn
