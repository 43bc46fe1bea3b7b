// The checksum's own rule: the stored value moved by what the writes
// change, the last write to a byte counting, its own two bytes not summed.

#include "image/checksum.h"

#include <gtest/gtest.h>

#include "support/temp_image.h"

namespace tavirn {
namespace {

TEST(ChecksumWrites, MoveTheStoredValueByWhatTheWritesChange) {
  test::TempDir dir;
  const std::string path = dir.File("image.gbc");
  test::Bytes bytes(0x8000, 0x10);
  bytes[kChecksumOffset] = 0x12;
  bytes[kChecksumOffset + 1] = 0xFF;
  test::WriteFile(path, bytes);
  const ImageFile image(path, ImageFile::Mode::kRead);
  struct Case {
    const char* name;
    std::vector<ByteWrite> writes;
    std::uint16_t stored;
  } cases[] = {
      {"none", {}, 0x12FF},
      {"one up, the sum carried", {{0x4000, 0x11}}, 0x1300},
      {"one down", {{0x4000, 0x0F}}, 0x12FE},
      {"the last write to a byte counts", {{0x4000, 0xFF}, {0x4000, 0x12}}, 0x1301},
      {"its own bytes are not summed", {{kChecksumOffset, 0x00}, {0x4001, 0x20}}, 0x130F},
      {"three up", {{0x4000, 0xFF}, {0x4001, 0xFF}, {0x4002, 0xFF}}, 0x15CC},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::array<ByteWrite, 2> writes = ChecksumWrites(image, c.writes);
    EXPECT_EQ(writes[0].offset, kChecksumOffset);
    EXPECT_EQ(writes[1].offset, kChecksumOffset + 1);
    EXPECT_EQ(writes[0].value << 8 | writes[1].value, c.stored);
  }
}

}  // namespace
}  // namespace tavirn
