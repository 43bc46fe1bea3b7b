// The first steps of every search: the scans for places whose bytes lie in
// ranges, sixteen or 64 places at a time, the finding of two bytes a gap
// apart (several pairs in one pass) and of a run of bytes, and the runs of
// good records.
// Each must answer exactly what looking at every place or record one by
// one answers, at the edges of the bytes too, on every path the processor
// can take.

#include "game/search/byte_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "game/search/table_search.h"
#include "image/image_file.h"
#include "image/search_window.h"
#include "scan/byte_pairs.h"
#include "support/each_path.h"
#include "support/temp_image.h"

namespace tavirn {
namespace {

using test::Bytes;

// Bytes with long stretches of a few values, so that ranges pass often.
Bytes Clumpy(std::mt19937& rng, std::size_t size) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size;) {
    const auto value = static_cast<std::uint8_t>(rng() % 4 == 0 ? rng() : 0x40 + rng() % 3);
    for (std::size_t run = 1 + rng() % 40; run > 0 && i < size; --run) bytes[i++] = value;
  }
  return bytes;
}

// Every place a scan reports, in its order: `scan` runs it with the
// callback to report them to.
template <typename Scan>
std::vector<std::size_t> Reported(Scan scan) {
  std::vector<std::size_t> places;
  scan([&](std::size_t p) {
    places.push_back(p);
    return true;
  });
  return places;
}

TEST(ByteScan, FindsWhatLookingAtEveryPlaceFinds) {
  test::OnEachPath([&] {
    std::mt19937 rng(20261224);
    for (int round = 0; round < 30; ++round) {
      SCOPED_TRACE(round);
      const Bytes bytes = Clumpy(rng, 40 + rng() % 600);
      const std::size_t from = rng() % 20;
      const ByteRange ranges[] = {{0, 0x40, 0x41}, {3, 0x40, 0x7F}, {17, 0x40, 0x42}};
      const std::size_t offsets[] = {0, 3, 17};
      std::vector<std::size_t> expected;
      for (std::size_t p = from; p + 17 < bytes.size(); ++p) {
        if (bytes[p] >= 0x40 && bytes[p] <= 0x41 && bytes[p + 3] >= 0x40 && bytes[p + 3] <= 0x7F &&
            bytes[p + 17] >= 0x40 && bytes[p + 17] <= 0x42) {
          expected.push_back(p);
        }
      }
      EXPECT_EQ(Reported([&](auto report) { ForEachPlaceWhere(bytes, from, ranges, report); }),
                expected);
      // The same from bits made for one range: the first one's is a subset.
      const ByteBits bits(bytes, 0x40, 0x7F);
      std::vector<std::size_t> from_bits;
      ForEachPlaceWhere(bits, from, offsets, [&](std::size_t p) {
        if (bytes[p] <= 0x41 && bytes[p + 17] <= 0x42) from_bits.push_back(p);
        return true;
      });
      EXPECT_EQ(from_bits, expected);
      // A single value is found by a faster path; stopping stops.
      const ByteRange one_value[] = {{1, 0x40, 0x40}};
      std::size_t found = 0;
      ForEachPlaceWhere(bytes, 0, one_value, [&](std::size_t p) {
        EXPECT_EQ(bytes[p + 1], 0x40);
        return ++found < 3;
      });
      std::size_t all = 0;
      for (std::size_t p = 0; p + 1 < bytes.size(); ++p) all += bytes[p + 1] == 0x40;
      EXPECT_EQ(found, std::min<std::size_t>(all, 3));
    }
  });
}

TEST(ByteScan, PairsAndNeedlesAreFoundWhereLookingAtEveryPlaceFindsThem) {
  test::OnEachPath([&] {
    // Lengths about the 16 and 32 places looked at together, gaps up to past
    // a block, and masks that let several second bytes pass.
    std::mt19937 rng(20270103);
    for (int round = 0; round < 400; ++round) {
      SCOPED_TRACE(round);
      const Bytes bytes = Clumpy(rng, rng() % 120);
      const std::size_t gap = rng() % 40;
      const std::uint8_t first = static_cast<std::uint8_t>(0x40 + rng() % 3);
      const std::uint8_t mask = rng() % 2 == 0 ? 0xFF : 0xFC;
      const std::uint8_t second = static_cast<std::uint8_t>(0x40 + rng() % 3) & mask;
      const std::uint8_t* expected = nullptr;
      for (std::size_t p = 0; p + gap < bytes.size(); ++p) {
        if (bytes[p] == first && (bytes[p + gap] & mask) == second) {
          expected = bytes.data() + p;
          break;
        }
      }
      EXPECT_EQ(FindPair(bytes.data(), bytes.size(), first, gap, second, mask), expected);

      const std::size_t length = 1 + rng() % 5;
      const std::size_t start = bytes.empty() ? 0 : rng() % bytes.size();
      const Bytes needle = bytes.size() >= start + length
                               ? Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                                       bytes.begin() + static_cast<std::ptrdiff_t>(start + length))
                               : Bytes(length, 0x41);
      const std::size_t from = rng() % (bytes.size() + 2);
      const std::uint8_t* expected_needle = nullptr;
      for (std::size_t p = from; p + length <= bytes.size(); ++p) {
        if (std::equal(needle.begin(), needle.end(),
                       bytes.begin() + static_cast<std::ptrdiff_t>(p))) {
          expected_needle = bytes.data() + p;
          break;
        }
      }
      EXPECT_EQ(FindBytes(bytes, from, needle), expected_needle);

      // A scan whose first two ranges are single values, as the searches
      // that start from a pair have.
      const ByteRange pair[] = {{1, 0x40, 0x40}, {6, 0x41, 0x41}, {9, 0x40, 0x42}};
      std::vector<std::size_t> pair_expected;
      for (std::size_t p = from; p + 9 < bytes.size(); ++p) {
        if (bytes[p + 1] == 0x40 && bytes[p + 6] == 0x41 && bytes[p + 9] >= 0x40 &&
            bytes[p + 9] <= 0x42) {
          pair_expected.push_back(p);
        }
      }
      EXPECT_EQ(Reported([&](auto report) { ForEachPlaceWhere(bytes, from, pair, report); }),
                pair_expected);
    }
  });
}

TEST(ByteScan, PairsFoundInOnePassAreThoseFoundOneByOne) {
  test::OnEachPath([&] {
    // One to six pairs at once (the processor's wide pass takes two to five),
    // with the bits of up to three ranges made in the same pass (it takes
    // two), over bytes long enough for it, and the scans of a window that
    // take their places from there, whatever other pairs and bits the window
    // expects.
    std::mt19937 rng(20270104);
    test::TempDir dir;
    const std::string path = dir.File("image.gbc");
    for (int round = 0; round < 60; ++round) {
      SCOPED_TRACE(round);
      const Bytes bytes = Clumpy(rng, rng() % 4000);
      std::vector<BytePair> pairs(1 + rng() % 6);
      for (BytePair& pair : pairs) {
        pair.first = static_cast<std::uint8_t>(0x40 + rng() % 3);
        pair.gap = 1 + rng() % 40;
        pair.mask = rng() % 2 == 0 ? 0xFF : 0xFC;
        pair.second = static_cast<std::uint8_t>(0x40 + rng() % 3) & pair.mask;
      }
      std::vector<BitsOfRange> ranges(rng() % 4);
      for (BitsOfRange& range : ranges) {
        range.low = static_cast<std::uint8_t>(0x3E + rng() % 4);
        range.high = static_cast<std::uint8_t>(range.low + rng() % 3);
      }
      const std::vector<PlaceWords> together = FindPairPlaces(bytes, pairs, ranges);
      ASSERT_EQ(together.size(), pairs.size());
      for (const BitsOfRange& range : ranges) {
        const ByteBits alone(bytes, range.low, range.high);
        ASSERT_EQ(range.bits.size(), bytes.size());
        EXPECT_TRUE(std::ranges::equal(range.bits.Words(), alone.Words()))
            << int{range.low} << "-" << int{range.high};
      }
      const std::size_t from = rng() % (bytes.size() + 2);
      for (std::size_t i = 0; i < pairs.size(); ++i) {
        const BytePair& pair = pairs[i];
        std::vector<std::size_t> alone;
        for (std::size_t p = from; p + pair.gap < bytes.size(); ++p) {
          if (bytes[p] == pair.first && (bytes[p + pair.gap] & pair.mask) == pair.second) {
            alone.push_back(p);
          }
        }
        EXPECT_EQ(Reported([&](auto report) { together[i].ForEachFrom(from, report); }), alone)
            << i;
      }

      test::WriteFile(path, bytes);
      const ImageFile image(path, ImageFile::Mode::kRead);
      SearchWindow window(image);
      window.ExpectPairs(pairs);
      for (const BitsOfRange& range : ranges) window.ExpectBits(range.low, range.high);
      const ByteRange scan[] = {{2, 0x40, 0x40}, {9, 0x41, 0x41}, {12, 0x40, 0x42}};
      EXPECT_EQ(Reported([&](auto report) { ForEachPlaceWhere(window, from, scan, report); }),
                Reported([&](auto report) { ForEachPlaceWhere(bytes, from, scan, report); }));
      // The bits a window made with its pairs, and those it makes when asked.
      for (const std::uint8_t low : {0x40, 0x3F}) {
        EXPECT_TRUE(
            std::ranges::equal(window.Bits(low, 0x41).Words(), ByteBits(bytes, low, 0x41).Words()));
      }
    }
  });
}

TEST(MatchingPlaces, OffsetsKnownWhenBuiltFindWhatEveryPlaceCheckedFinds) {
  test::OnEachPath([&] {
    // Evenly spaced offsets (taken in runs that double), others, and sizes
    // that end inside a word, from whole words and from elsewhere.
    std::mt19937 rng(20261226);
    for (int round = 0; round < 40; ++round) {
      SCOPED_TRACE(round);
      const Bytes bytes = Clumpy(rng, 64 + rng() % 3000);
      const ByteBits bits(bytes, 0x40, 0x7F);
      const std::size_t from = round % 2 == 0 ? 64 * (rng() % 4) : rng() % 200;
      auto places = [](const MatchingPlaces& matching) {
        return Reported([&](auto report) { matching.ForEach(report); });
      };
      auto checked = [&](std::initializer_list<std::size_t> offsets) {
        std::vector<std::size_t> found;
        const std::size_t reach = std::max(offsets) + 1;
        for (std::size_t p = from; p + reach <= bytes.size(); ++p) {
          bool all = true;
          for (std::size_t offset : offsets) all = all && (bytes[p + offset] & 0xC0) == 0x40;
          if (all) found.push_back(p);
        }
        return found;
      };
      EXPECT_EQ(places(MatchingPlaces::Where<1, 3, 5, 7, 9, 11, 13, 15>(bits, from)),
                checked({1, 3, 5, 7, 9, 11, 13, 15}));
      EXPECT_EQ(places(MatchingPlaces::Where<2, 5, 8, 11, 14, 17>(bits, from)),
                checked({2, 5, 8, 11, 14, 17}));
      // Counts that double to no power of two: the last offsets overlap.
      EXPECT_EQ(places(MatchingPlaces::Where<0, 4, 8, 12, 16>(bits, from)),
                checked({0, 4, 8, 12, 16}));
      EXPECT_EQ(places(MatchingPlaces::Where<3, 4, 5, 6, 7, 8, 9>(bits, from)),
                checked({3, 4, 5, 6, 7, 8, 9}));
      EXPECT_EQ(places(MatchingPlaces::Where<0, 1, 9>(bits, from)), checked({0, 1, 9}));
      EXPECT_EQ(places(MatchingPlaces::Where<63>(bits, from)), checked({63}));
    }
  });
}

TEST(RecordRuns, AnswersWhatCheckingEveryRecordAnswers) {
  std::mt19937 rng(20261225);
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE(round);
    const Bytes bytes = Clumpy(rng, 100 + rng() % 2000);
    const std::size_t count = 1 + rng() % 40;
    auto good = [&](std::size_t at) { return bytes[at] != 0x42 && bytes[at + 2] != 0x41; };
    std::size_t checks = 0;
    auto runs = MakeRecordRuns<6>(bytes, count, [&](std::size_t at) {
      ++checks;
      return good(at);
    });
    for (std::size_t p = 0; p < bytes.size() + 3; p += 1 + rng() % 3) {
      bool expected = p + count * 6 <= bytes.size();
      for (std::size_t k = 0; k < count && expected; ++k) expected = good(p + 6 * k);
      EXPECT_EQ(runs.At(p), expected) << p;
    }
    // Each record once for each place that can hold it, at the most: not
    // once for every table that would.
    EXPECT_LE(checks, bytes.size() + 6);
  }
}

}  // namespace
}  // namespace tavirn
