// The search for runs of bank addresses that the table searches start from:
// it must report exactly what looking at every word would, at both
// alignments, at the edges of bank 0 and of the bytes, for short and long
// runs.

#include "game/banked_pointers.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "support/temp_image.h"

namespace tavirn {
namespace {

using test::Bytes;

// Every offset from 0x4000 on where `count` addresses in a row start.
std::set<std::size_t> EveryRun(const Bytes& bytes, std::size_t count) {
  std::set<std::size_t> runs;
  for (std::size_t p = kBankSize; p + 2 * count <= bytes.size(); ++p) {
    bool all = true;
    for (std::size_t i = 0; i < count && all; ++i) all = IsBankAddress(WordAt(bytes, p + 2 * i));
    if (all) runs.insert(p);
  }
  return runs;
}

TEST(ForEachAddressRun, FindsWhatLookingAtEveryWordFinds) {
  std::mt19937 rng(20261222);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    Bytes bytes(0x4000 + 0x800 + rng() % 0x800);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(rng());
    // Runs of addresses of many lengths, at both alignments, some across
    // the start of bank 1 and some up to the very end.
    for (int k = 0; k < 12; ++k) {
      std::size_t length = 1 + rng() % 300;
      std::size_t at = 0x3F00 + rng() % (bytes.size() - 0x3F00);
      if (k == 0) at = bytes.size() - 2 * length;
      for (std::size_t i = 0; i < length && at + 2 * i + 1 < bytes.size(); ++i) {
        bytes[at + 2 * i + 1] = static_cast<std::uint8_t>(0x40 + rng() % 0x40);
      }
    }
    for (std::size_t count : {1u, 3u, 15u, 16u, 43u, 251u}) {
      SCOPED_TRACE(count);
      std::set<std::size_t> reported;
      ForEachAddressRun(bytes, count, [&](std::size_t at) {
        EXPECT_TRUE(reported.insert(at).second) << "twice: " << at;
      });
      EXPECT_EQ(reported, EveryRun(bytes, count));
    }
  }
}

TEST(Bank, PointsOnlyInsideItsWindowAndItsBytes) {
  const Bytes window(0x4000 * 3 + 0x100, 0);
  const Bank bank = BankOf(window, 0x8123);
  EXPECT_EQ(bank.number, 2u);
  EXPECT_EQ(bank.bytes.size(), 0x4000u);
  EXPECT_EQ(bank.FileOffset(0x123), 0x8123u);
  EXPECT_EQ(bank.At(0x4000), 0u);
  EXPECT_EQ(bank.At(0x7FFF), 0x3FFFu);
  EXPECT_FALSE(bank.At(0x3FFF).has_value());
  EXPECT_FALSE(bank.At(0x8000).has_value());
  // The last bank, cut short by the end of the file.
  const Bank last = BankOf(window, 0xC050);
  EXPECT_EQ(last.bytes.size(), 0x100u);
  EXPECT_EQ(last.At(0x40FF), 0xFFu);
  EXPECT_FALSE(last.At(0x4100).has_value());
  EXPECT_TRUE(BankOf(window, 0x10000).bytes.empty());
}

}  // namespace
}  // namespace tavirn
