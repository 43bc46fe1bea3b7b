// Reading the cartridge header: its fields as bytes, the title without its
// padding, and no header at all in a file too short for one.

#include "image/cartridge_header.h"

#include <gtest/gtest.h>

#include "image/image_file.h"
#include "support/temp_image.h"

namespace tavirn {
namespace {

CartridgeHeader HeaderOf(const test::Bytes& bytes) {
  test::TempDir dir;
  std::string path = dir.File("image.gbc");
  test::WriteFile(path, bytes);
  ImageFile image(path, ImageFile::Mode::kRead);
  return ReadCartridgeHeader(image);
}

TEST(CartridgeHeader, ReadsItsFieldsAndNoneFromAShortFile) {
  test::Bytes bytes = test::PatternBytes(0x8000);
  test::SetHeader(bytes, "PM_CRYSTAL", "BYTE", 1);
  bytes[kColourFlagOffset] = 0x80;
  bytes[kSuperFlagOffset] = 0x03;
  const CartridgeHeader header = HeaderOf(bytes);
  EXPECT_EQ(header.title, "PM_CRYSTAL");  // Its zero padding dropped.
  EXPECT_EQ(header.code, "BYTE");
  EXPECT_EQ(header.colour_flag, 0x80);
  EXPECT_EQ(header.super_flag, 0x03);
  EXPECT_EQ(header.version, 1);
  // A file too short for a header has none, and reading it is no error.
  EXPECT_EQ(HeaderOf(test::PatternBytes(kHeaderEnd - 1)), CartridgeHeader{});
  EXPECT_EQ(HeaderOf(test::Bytes{}), CartridgeHeader{});
}

}  // namespace
}  // namespace tavirn
