// Times a load and a save on a 2 MiB image and on a 1 GiB sparse image. Both
// routines seek to the six bytes they need, so the two sizes should cost the
// same within noise; a gap means something started reading the whole file.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "starter/starter_file.h"

namespace {

using tavirn::SlotTable;

// A sparse file of `size` bytes with valid starters; removed at exit.
std::string MakeImage(std::uint64_t size) {
  static const std::filesystem::path dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tavirn-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    std::atexit([] { std::filesystem::remove_all(dir); });
    return std::filesystem::path(pattern);
  }();
  std::string path = (dir / ("image-" + std::to_string(size))).string();
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
  if (fd < 0 || ::ftruncate(fd, static_cast<off_t>(size)) != 0) std::abort();
  for (const auto& row : SlotTable) {
    const std::uint8_t slot[2] = {0x9B, 5};
    if (::pwrite(fd, slot, 2, row.species_offset) != 2) std::abort();
  }
  ::close(fd);
  return path;
}

void BM_LoadStarters(benchmark::State& state) {
  std::string path = MakeImage(static_cast<std::uint64_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(tavirn::LoadStarters(path));
}

void BM_SaveStarters(benchmark::State& state) {
  std::string path = MakeImage(static_cast<std::uint64_t>(state.range(0)));
  tavirn::StarterTexts texts = tavirn::LoadStarters(path);
  for (auto _ : state) benchmark::DoNotOptimize(tavirn::SaveStarters(path, texts));
}

constexpr std::int64_t k2MiB = std::int64_t{2} << 20;
constexpr std::int64_t k1GiB = std::int64_t{1} << 30;

BENCHMARK(BM_LoadStarters)->Arg(k2MiB)->Arg(k1GiB);
BENCHMARK(BM_SaveStarters)->Arg(k2MiB)->Arg(k1GiB);

}  // namespace

BENCHMARK_MAIN();
