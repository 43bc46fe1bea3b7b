// The one place a search takes: none where two fit, and none where the
// search ran past its cap, even after one place had fitted.

#include "game/search/table_search.h"

#include <gtest/gtest.h>

#include "support/temp_image.h"

namespace tavirn {
namespace {

using test::Bytes;

class OnlyTableWhereTest : public ::testing::Test {
 protected:
  // The places of a window of `bytes` that hold a bank address's high byte
  // two bytes in, tried up to `most`, where `fits` holds.
  template <typename Fits>
  std::optional<std::uint64_t> Search(const Bytes& bytes, std::size_t most, Fits fits) {
    test::WriteFile(path_, bytes);
    ImageFile image(path_, ImageFile::Mode::kRead);
    SearchWindow window(image);
    constexpr std::size_t kHighs[] = {1};
    return OnlyTableWhere<2>(
        window, kHighs, 0, 1, most, [](std::size_t) { return true; }, fits);
  }

  test::TempDir dir_;
  std::string path_ = dir_.File("table.gbc");
};

TEST_F(OnlyTableWhereTest, TakesOnlyTheOnePlaceOfASearchWithinItsCap) {
  // Bank 1 holds the high byte of a bank address at ten places only.
  Bytes bytes(0x8000, 0x00);
  for (std::size_t k = 0; k < 10; ++k) bytes[0x4101 + 0x100 * k] = 0x40;
  const auto only = [](std::uint64_t fitting) {
    return [fitting](std::size_t at) { return at == fitting; };
  };
  EXPECT_EQ(Search(bytes, 10, only(0x4300)), std::optional<std::uint64_t>(0x4300));
  EXPECT_FALSE(Search(bytes, 10, [](std::size_t at) { return at % 0x200 == 0; }).has_value());
  // Past the cap, the place that fitted before it is not taken: what lay
  // beyond could have fitted too.
  EXPECT_FALSE(Search(bytes, 5, only(0x4100)).has_value());
}

}  // namespace
}  // namespace tavirn
