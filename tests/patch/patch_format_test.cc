// BPS and IPS patches against bytes worked out by hand from the formats'
// definitions, and applied back to their sources.

#include "patch/patch_format.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "support/patch_apply.h"
#include "support/temp_image.h"

namespace tavirn {
namespace {

using test::Bytes;

Bytes Of(const std::string& text) { return Bytes(text.begin(), text.end()); }

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(Crc32, IsTheStandardOne) {
  EXPECT_EQ(Crc32(Of("123456789")), 0xCBF43926u);
  EXPECT_EQ(Crc32(Of("56789"), Crc32(Of("1234"))), 0xCBF43926u);  // Continued.
}

TEST(PatchFormatOf, GoesByTheExtension) {
  EXPECT_EQ(PatchFormatOf("starters.bps"), PatchFormat::kBps);
  EXPECT_EQ(PatchFormatOf("dir.x/STARTERS.IPS"), PatchFormat::kIps);
  EXPECT_EQ(PatchFormatOf("starters.Bps"), PatchFormat::kBps);
  for (const char* name : {"starters", "starters.bps.txt", "bps", ".ip", "starters.ups"}) {
    EXPECT_FALSE(PatchFormatOf(name).has_value()) << name;
  }
}

TEST(Bps, MatchesHandWorkedPatches) {
  struct Case {
    const char* name;
    Bytes source;
    Bytes target;
    Bytes patch;
  } cases[] = {
      // Copy 2, one literal, copy 3, two literals; every number fits a byte.
      {"short", Of("ABCDEFGH"), Of("ABxDEFyz"), {0x42, 0x50, 0x53, 0x31, 0x88, 0x88, 0x80,
                                                 0x84, 0x81, 0x78, 0x88, 0x85, 0x79, 0x7a,
                                                 0x1c, 0xb6, 0xdc, 0x68, 0x8f, 0x0b, 0x73,
                                                 0x8f, 0x5b, 0xbe, 0x73, 0x83}},
      // 300 bytes with byte 200 changed: sizes and copies take two bytes each
      // (300 = 2C 81, copy 200 = 1C 85, copy 99 = 08 82).
      {"numbers of two bytes", {}, {}, {0x42, 0x50, 0x53, 0x31, 0x2c, 0x81, 0x2c, 0x81, 0x80,
                                        0x1c, 0x85, 0x81, 0xee, 0x08, 0x82, 0xee, 0xfc, 0xbc,
                                        0x3a, 0x49, 0x8c, 0xfd, 0xb4, 0x5c, 0x8b, 0xb9, 0xd6}},
  };
  for (std::size_t i = 0; i < 300; ++i) cases[1].source.push_back(static_cast<std::uint8_t>(i));
  cases[1].target = cases[1].source;
  cases[1].target[200] = 0xEE;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes patch = MakeBpsPatch(c.source, c.target);
    EXPECT_EQ(patch, c.patch);
    EXPECT_EQ(test::ApplyBps(c.source, patch), c.target);
  }
}

TEST(Bps, WithoutChangesIsOneCopy) {
  Bytes source = Of("ABCD");
  Bytes patch = MakeBpsPatch(source, source);
  EXPECT_EQ(Bytes(patch.begin(), patch.begin() + 8),
            (Bytes{'B', 'P', 'S', '1', 0x84, 0x84, 0x80, 0x8C}));  // Copy 4: (3 << 2) | 0.
  EXPECT_EQ(test::ApplyBps(source, patch), source);
  // Applied to anything else it is refused, as BPS checks its source.
  EXPECT_FALSE(test::ApplyBps(Of("ABCE"), patch).has_value());
}

TEST(Ips, MatchesHandWorkedPatches) {
  Bytes source = Of("ABCDEFGH");
  EXPECT_EQ(MakeIpsPatch(source, Of("ABxDEFyz")), Concat({Of("PATCH"),
                                                          {0x00, 0x00, 0x02, 0x00, 0x01, 'x'},
                                                          {0x00, 0x00, 0x06, 0x00, 0x02, 'y', 'z'},
                                                          Of("EOF")}));
  EXPECT_EQ(MakeIpsPatch(source, source), Of("PATCHEOF"));
}

TEST(Ips, NoRecordStartsWhereItWouldReadAsTheEnd) {
  // A change at 0x454F46 alone: its record starts a byte earlier and carries
  // that byte of the source unchanged.
  Bytes source = test::PatternBytes(0x454F50);
  Bytes target = source;
  target[0x454F46] = 0xAB;
  Bytes patch = MakeIpsPatch(source, target);
  EXPECT_EQ(
      patch,
      Concat({Of("PATCH"), {0x45, 0x4F, 0x45, 0x00, 0x02, source[0x454F45], 0xAB}, Of("EOF")}));
  EXPECT_EQ(test::ApplyIps(source, patch), target);
}

TEST(Ips, LongRunsAreSplitIntoRecords) {
  Bytes source(0x460000, 0x00);
  struct Case {
    std::size_t start;
    std::size_t length;
  } cases[] = {
      {0, 0x10005},  // Longer than one record holds.
      // Split where the second record would start at 0x454F46.
      {0x454F46 - 0xFFFF, 0x10010},
  };
  for (const Case& c : cases) {
    Bytes target = source;
    for (std::size_t i = 0; i < c.length; ++i) target[c.start + i] = 0xFF;
    Bytes patch = MakeIpsPatch(source, target);
    EXPECT_EQ(test::ApplyIps(source, patch), target) << c.start;
    // Two records and nothing repeated.
    ASSERT_EQ(patch.size(), 5 + 2 * 5 + c.length + 3) << c.start;
    std::size_t second = 5 + 5 + (patch[8] << 8 | patch[9]);
    EXPECT_NE(patch[second] << 16 | patch[second + 1] << 8 | patch[second + 2], 0x454F46);
  }
}

TEST(Patches, RandomChangesApplyBack) {
  std::mt19937 rng(20261222);
  for (int round = 0; round < 200; ++round) {
    std::size_t size = std::uniform_int_distribution<std::size_t>(1, 3000)(rng);
    Bytes source = test::PatternBytes(size);
    Bytes target = source;
    int changes = std::uniform_int_distribution<int>(0, 20)(rng);
    for (int i = 0; i < changes; ++i) {
      std::size_t at = std::uniform_int_distribution<std::size_t>(0, size - 1)(rng);
      std::size_t run = std::uniform_int_distribution<std::size_t>(1, 40)(rng);
      for (std::size_t j = at; j < std::min(size, at + run); ++j) {
        target[j] = static_cast<std::uint8_t>(rng());
      }
    }
    ASSERT_EQ(test::ApplyBps(source, MakeBpsPatch(source, target)), target) << round;
    ASSERT_EQ(test::ApplyIps(source, MakeIpsPatch(source, target)), target) << round;
  }
}

}  // namespace
}  // namespace tavirn
