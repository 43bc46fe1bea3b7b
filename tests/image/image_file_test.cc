// Writing into an image in place: a write never lengthens the file.

#include "image/image_file.h"

#include <gtest/gtest.h>

#include "image/file_error.h"
#include "support/error_of.h"
#include "support/temp_image.h"

namespace tavirn {
namespace {

TEST(ImageFile, AWriteAtOrPastTheEndIsRefusedAndTheLengthStays) {
  test::TempDir dir;
  const std::string path = dir.File("image.gbc");
  const test::Bytes bytes = test::PatternBytes(0x8000);
  for (std::uint64_t offset : {std::uint64_t{0x8000}, std::uint64_t{0x8001}}) {
    test::WriteFile(path, bytes);
    ImageFile image(path, ImageFile::Mode::kPatch);
    const std::string message = test::ErrorOf([&] { image.WriteByte(offset, 0x01); });
    EXPECT_NE(message.find("shorter than expected"), std::string::npos) << message;
    EXPECT_EQ(image.bytes_written(), 0u);
    image.Close();
    EXPECT_EQ(test::ReadFile(path), bytes);
  }
  // The last byte is the image's own.
  ImageFile image(path, ImageFile::Mode::kPatch);
  image.WriteByte(0x7FFF, 0x01);
  image.SyncAndClose();
  test::Bytes expected = bytes;
  expected[0x7FFF] = 0x01;
  EXPECT_EQ(test::ReadFile(path), expected);
}

}  // namespace
}  // namespace tavirn
