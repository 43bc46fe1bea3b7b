// Times decoding one front picture: from the compressed bytes alone, and
// read from an image file with its tables checked. The goal is a median of
// at most 100 microseconds.

#include <benchmark/benchmark.h>

#include "game/facts/engine.h"
#include "game/pictures/front_picture.h"
#include "game/pictures/picture_codec.h"
#include "support/picture_image.h"
#include "support/temp_image.h"

namespace {

namespace test = tavirn::test;
using tavirn::Engine;

// A 7 x 7 tile picture of the largest kind, made of every command.
test::Bytes LargestPicture() {
  test::Bytes data = {0x1F};
  for (int i = 0; i < 32; ++i) data.push_back(static_cast<std::uint8_t>(i * 37));
  data.insert(data.end(), {0xE0 | 4 << 2 | 0, 0xFF, 0x80,        // Copy 256, one back.
                           0x5F, 0xAA, 0x55,                     // Alternating fill 32.
                           0xBF, 0x00, 0x00,                     // Bit-reversed copy 32.
                           0xE0 | 6 << 2 | 1, 0x1F, 0x01, 0x00,  // Backwards copy 288.
                           0xE0 | 3 << 2 | 0, 0x7F,              // Zero fill 128.
                           0xFF});
  return data;
}

void BM_Decompress(benchmark::State& state) {
  const test::Bytes data = LargestPicture();
  for (auto _ : state) {
    tavirn::Decompressed out = tavirn::Decompress(data, 784);
    benchmark::DoNotOptimize(tavirn::TilesToPixels(out.bytes, 7));
  }
}

void BM_ReadFrontPicture(benchmark::State& state) {
  test::TempDir dir;
  std::string path = dir.File("image.gbc");
  test::Bytes image = test::PatternBytes(test::kImageSize);
  test::SetPictureTables(image, Engine::kGoldSilver);
  test::SetFrontPicture(image, Engine::kGoldSilver, 0x9B, {0x13, 0x5000, 0x77}, LargestPicture());
  test::WriteFile(path, image);
  tavirn::ImageFile file(path, tavirn::ImageFile::Mode::kRead);
  for (auto _ : state) {
    benchmark::DoNotOptimize(tavirn::ReadFrontPicture(file, Engine::kGoldSilver, 0x9B));
  }
}

BENCHMARK(BM_Decompress)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_ReadFrontPicture)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
