// Both decompressors, the tiles and the palettes on arbitrary streams, and
// the whole reading of a front picture from arbitrary bytes laid over a
// picture image's tables. AddressSanitizer stops any read outside the
// input; besides that, it stops where:
// - an output passes its limit, or a decompression reads past its input;
// - a picture's pixels are not its size, or hold a colour past 3;
// - a picture read from an image is not of a size the games draw.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "game/facts/engine.h"
#include "game/pictures/front_picture.h"
#include "game/pictures/picture_codec.h"
#include "game/pictures/polished_codec.h"
#include "support/picture_image.h"
#include "support/temp_image.h"

namespace tavirn {
namespace {

using fuzz::Check;

void CheckDecompressed(const Decompressed& result, std::size_t input, std::size_t limit) {
  Check(result.consumed <= input, "a decompression reads no byte past its input");
  Check(result.bytes.size() <= limit, "a decompression stays within its limit");
  if (result.error != DecompressError::kNone) {
    Check(result.bytes.empty(), "a failed decompression gives no bytes");
  }
}

void CheckPicture(const IndexedPicture& picture, int side) {
  Check(picture.width == side * 8 && picture.height == side * 8, "a picture is its tiles' size");
  Check(picture.pixels.size() == static_cast<std::size_t>(picture.width * picture.height),
        "a picture has a pixel for every place");
  for (std::uint8_t pixel : picture.pixels) Check(pixel <= 3, "a pixel is one of four colours");
}

// An image with the picture tables where the English releases keep them.
test::Bytes WithTables(Engine tables) {
  test::Bytes image = test::PatternBytes(test::kImageSize);
  test::SetPictureTables(image, tables);
  return image;
}

}  // namespace
}  // namespace tavirn

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavirn;
  FuzzedDataProvider in(data, size);
  const auto engine = in.ConsumeBool() ? Engine::kPolishedCrystal : Engine::kGoldSilver;
  const std::size_t limit =
      in.ConsumeBool() ? PictureOutputLimit(engine) : in.ConsumeIntegralInRange<std::size_t>(0, 64);
  const int side = in.ConsumeIntegralInRange(1, 7);
  const std::uint16_t species = in.ConsumeIntegral<std::uint16_t>();
  const std::uint8_t form = in.ConsumeIntegral<std::uint8_t>();
  struct {
    std::uint8_t bank;
    std::uint16_t address;
    std::uint8_t size;
  } placement{in.ConsumeIntegralInRange<std::uint8_t>(0x12, 0x7E),
              in.ConsumeIntegralInRange<std::uint16_t>(0x4000, 0x7FF0),
              in.ConsumeIntegral<std::uint8_t>()};
  const std::vector<std::uint8_t> stream = in.ConsumeRemainingBytes<std::uint8_t>();

  const Decompressed plain = Decompress(stream, limit);
  CheckDecompressed(plain, stream.size(), limit);
  const Decompressed polished = DecompressPolished(stream, limit);
  CheckDecompressed(polished, stream.size(), limit);
  for (const Decompressed* result : {&plain, &polished}) {
    if (result->bytes.size() >= static_cast<std::size_t>(side * side * 16)) {
      CheckPicture(TilesToPixels(result->bytes, side), side);
    }
  }
  if (stream.size() >= 4) PictureColours(std::span<const std::uint8_t, 4>(stream.data(), 4));

  // The stream as a species' compressed picture in an image with the
  // tables, its placement and size as the input says: every pointer, size
  // and table checked against the data and the file's end.
  for (Engine tables : {Engine::kGoldSilver, Engine::kCrystal}) {
    static const test::Bytes gold = WithTables(Engine::kGoldSilver);
    static const test::Bytes crystal = WithTables(Engine::kCrystal);
    test::Bytes image = tables == Engine::kCrystal ? crystal : gold;
    // A creature (Unown's first letter among them) or the egg.
    const auto picked =
        static_cast<std::uint8_t>((species & 0x8000) != 0 ? 0xFD : 1 + species % 251);
    // Crystal stores banks 0x36 below the real ones: a stored bank whose
    // real one lies inside the image.
    const auto bank = static_cast<std::uint8_t>(
        tables == Engine::kCrystal ? 0x12 + placement.bank % 0x37 : placement.bank);
    const test::PicturePlacement place{bank, placement.address, placement.size};
    // Within the image, whatever the bank and address.
    const std::span<const std::uint8_t> data(stream.data(),
                                             std::min<std::size_t>(stream.size(), 0x3000));
    test::SetFrontPicture(image, tables, picked, place, test::Bytes(data.begin(), data.end()));
    const FrontPictureResult read =
        ReadFrontPicture(image, EnglishPictureLayout(tables), picked, form);
    if (read.picture) {
      const int drawn = read.picture->picture.width / 8;
      Check(drawn >= 1 && drawn <= 7, "a picture is one to seven tiles a side");
      CheckPicture(read.picture->picture, drawn);
    }
  }
  return 0;
}
