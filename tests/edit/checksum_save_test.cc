// The cartridge's global checksum through a save: a right one stays right,
// a wrong one stays wrong by the same amount, whatever the save writes and
// wherever the starters were found.

#include <gtest/gtest.h>

#include "edit/image_summary.h"
#include "edit/starter_file.h"
#include "game/facts/engine.h"
#include "support/saves.h"
#include "support/temp_image.h"

namespace tavirn {
namespace {

using test::Bytes;

// How far the stored checksum is from the true sum.
std::uint16_t Error(const Bytes& bytes) {
  return static_cast<std::uint16_t>(test::StoredChecksum(bytes) - test::GlobalChecksum(bytes));
}

TEST(Checksum, StaysAsRightOrAsWrongAsItWas) {
  Bytes searched = test::PatternBytes(test::kImageSize);
  test::PutLab(searched, Engine::kCrystal, 0x1A0000, test::kShippedStarters);
  Bytes not_found = test::PatternBytes(test::kImageSize);
  test::SetStarters(not_found, test::kShippedStarters);
  struct Case {
    const char* name;
    Bytes image;
    SaveOptions options;
    std::size_t written;
  } cases[] = {
      {"English", test::GoldImageBytes(test::kShippedStarters), {}, 8},
      {"English, lab", test::GoldImageBytes(test::kShippedStarters), {.update_lab = true}, 17},
      {"searched, lab", searched, {.update_lab = true}, 17},
      {"not found, written anyway", not_found, {.write_when_not_found = true}, 8},
  };
  // Species and levels that raise some bytes and lower others, so the sum
  // wraps both ways.
  const StarterTexts edited{{{{"FB", "255"}, {"1", "0"}, {"FD", "100"}}}};
  test::TempDir dir;
  std::string path = dir.File("image.gbc");
  for (const Case& c : cases) {
    for (std::uint16_t error : {std::uint16_t{0}, std::uint16_t{0x1234}, std::uint16_t{0xFFFF}}) {
      SCOPED_TRACE(std::string(c.name) + ", off by " + std::to_string(error));
      Bytes image = c.image;
      test::SetChecksum(image);
      image[0x14E] = static_cast<std::uint8_t>((test::StoredChecksum(image) + error) >> 8);
      image[0x14F] = static_cast<std::uint8_t>(test::StoredChecksum(image) + error);
      ASSERT_EQ(Error(image), error);
      test::WriteFile(path, image);

      EXPECT_EQ(test::SaveStarters(path, edited, InspectImage(path).places, c.options), c.written);
      Bytes saved = test::ReadFile(path);
      EXPECT_NE(test::GlobalChecksum(saved), test::GlobalChecksum(image));
      EXPECT_EQ(Error(saved), error);
    }
  }
}

TEST(Checksum, ASaveThatChangesNothingLeavesItAlone) {
  test::TempDir dir;
  std::string path = dir.File("image.gbc");
  Bytes image = test::GoldImageBytes(test::kShippedStarters);
  image[0x14E] = 0xAB;  // Wrong, and kept so.
  test::WriteFile(path, image);
  test::SaveStarters(path, test::LoadStarters(path), {.update_lab = true});
  EXPECT_EQ(test::ReadFile(path), image);
}

}  // namespace
}  // namespace tavirn
