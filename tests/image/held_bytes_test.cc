// Bytes a load read, kept for a save to check: found where they are and
// nowhere else, and never taken as still held by a file that lost them.

#include "image/held_bytes.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/temp_image.h"

namespace tavirn {
namespace {

TEST(HeldBytes, AByteIsHeldOnlyInsideItsPart) {
  const std::vector<HeldBytes> held = {{0x100, {0xA0, 0xA1, 0xA2}}, {0x200, {0xB0}}};
  struct Case {
    std::uint64_t offset;
    std::optional<std::uint8_t> byte;
  } cases[] = {
      {0x0FF, std::nullopt}, {0x100, 0xA0}, {0x102, 0xA2},         {0x103, std::nullopt},
      {0x1FF, std::nullopt}, {0x200, 0xB0}, {0x201, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(HeldByte(held, c.offset), c.byte) << c.offset;
  EXPECT_EQ(HeldByte({}, 0x100), std::nullopt);
}

TEST(HeldBytes, AFileThatLostThemNoLongerHoldsThem) {
  // Shortened between the load and the save: not held, and no failure to
  // read, so that the save says the file changed.
  test::TempDir dir;
  const std::string path = dir.File("image.gbc");
  const test::Bytes bytes = test::PatternBytes(0x400);
  test::WriteFile(path, bytes);
  const ImageFile whole(path, ImageFile::Mode::kRead);
  const std::vector<HeldBytes> held = {HoldBytes(whole, 0x3F0, 0x400)};
  EXPECT_TRUE(StillHeld(whole, held));
  struct Case {
    std::size_t size;
    bool held;
  } cases[] = {{0x400, true}, {0x3FF, false}, {0x3F0, false}, {0x100, false}, {0, false}};
  for (const Case& c : cases) {
    test::WriteFile(path, test::Bytes(bytes.begin(), bytes.begin() + c.size));
    const ImageFile image(path, ImageFile::Mode::kRead);
    EXPECT_EQ(StillHeld(image, held), c.held) << c.size;
  }
  test::Bytes changed = bytes;
  changed[0x3FF] ^= 1;
  test::WriteFile(path, changed);
  EXPECT_FALSE(StillHeld(ImageFile(path, ImageFile::Mode::kRead), held));
}

}  // namespace
}  // namespace tavirn
