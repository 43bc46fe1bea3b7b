// A bank of the image as the game switches it in: the addresses that point
// into it, and where they point.

#include "game/search/banked_pointers.h"

#include <gtest/gtest.h>

#include "support/temp_image.h"

namespace tavirn {
namespace {

using test::Bytes;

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
