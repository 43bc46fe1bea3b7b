// Times loading and saving the starters, and counts the bytes a load reads;
// each figure is labelled with its goal.
//
// - An English image: the load looks where those releases keep the scripts,
//   the rival's trainer parties, the evolutions, the species names and the
//   picture tables; the goal is to read at most 24 KiB, on a 2 MiB image and
//   on a 1 GiB one.
// - An image whose scripts, rival's tables, names and picture tables moved:
//   the load reads it once and searches it for all of them; on 2 MiB the goal
//   is half the median of the load before its later searches (commit
//   f3e72c0, measured on the same machine), and on a 1 GiB file the search
//   stops at 8 MiB (see bytes_read).
// - The save, which syncs the file, so its times depend on the disk.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "edit/image_summary.h"
#include "edit/starter_file.h"
#include "game/facts/engine.h"
#include "game/facts/english_places.h"
#include "support/bytes_read.h"
#include "support/item_image.h"
#include "support/lab_questions.h"
#include "support/lab_texts.h"
#include "support/name_image.h"
#include "support/picture_image.h"
#include "support/rival_image.h"
#include "support/saves.h"
#include "support/temp_image.h"

namespace {

using tavirn::Engine;
namespace test = tavirn::test;

constexpr std::array<tavirn::StarterSlot, tavirn::kSlotCount> kStarters{
    {{0x9B, 5}, {0x9E, 5}, {0x98, 5}}};

constexpr std::uint64_t kEnglishItems = 0x1B0000;
constexpr std::uint64_t kMovedItems = 0x1AC123;

// A file of `size` bytes with the English Gold lab at `lab`, the rival's
// tables at `rival`, the species names at `names`, the picture tables at
// `pictures` and the item names at `items` (where the name pointers lead, or
// elsewhere with the pointers cleared), removed at exit. The part the search reads
// holds varied bytes, as a real image does, so the search meets as many near misses; the rest is
// left sparse.
std::string MakeImage(std::uint64_t size, std::uint64_t lab, const test::RivalTables& rival,
                      std::uint64_t names, const test::PictureTablePlaces& pictures,
                      std::uint64_t items) {
  static const std::filesystem::path dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tavirn-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    std::atexit([] { std::filesystem::remove_all(dir); });
    return std::filesystem::path(pattern);
  }();
  std::string path = (dir / ("image-" + std::to_string(size) + "-" + std::to_string(lab))).string();
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
  if (fd < 0 || ::ftruncate(fd, static_cast<off_t>(size)) != 0) std::abort();
  test::Bytes varied = test::PatternBytes(std::min<std::uint64_t>(size, tavirn::kSearchLimit));
  test::SetRivalTables(varied, rival);
  test::SetNameTable(varied, names);
  test::SetSamplePictures(varied, tavirn::Engine::kGoldSilver, pictures);
  const std::uint64_t pointers = test::FactsOf(test::ItemTable::kGoldEnglish).name_pointers;
  test::SetItemNames(varied, test::ItemTable::kGoldEnglish, items, pointers);
  if (items != kEnglishItems) varied[pointers + 9] = 0;
  if (::pwrite(fd, varied.data(), varied.size(), 0) != static_cast<ssize_t>(varied.size()))
    std::abort();
  const test::LaidLab laid =
      test::LayLab(test::WithStarters(test::EnglishLab(Engine::kGoldSilver), kStarters), lab);
  // The lab's questions and the type names they are read with, where the
  // English releases keep them.
  if (lab == test::kGoldSilverScripts[0] && size >= test::kImageSize) {
    test::Bytes texts(test::kImageSize);
    test::SetEnglishQuestions(texts);
    test::SetTypeNames(texts, 0x0509AE, test::ReleaseTextsOf("English").types);
    for (std::uint64_t at : {std::uint64_t{test::kGoldSilverQuestions}, std::uint64_t{0x0509AE}}) {
      if (::pwrite(fd, texts.data() + at, 0x100, static_cast<off_t>(at)) != 0x100) std::abort();
    }
  }
  if (::pwrite(fd, laid.bytes.data(), laid.bytes.size(), static_cast<off_t>(lab)) !=
      static_cast<ssize_t>(laid.bytes.size()))
    std::abort();
  ::close(fd);
  return path;
}

constexpr std::uint64_t kEnglishLab = test::kGoldSilverScripts[0];
constexpr std::uint64_t kMovedLab = 0x1A0000;
constexpr test::RivalTables kMovedRival{0x140011, 70, 0x1C5555};
constexpr std::uint64_t kEnglishNames = 0x1B0B74;
constexpr std::uint64_t kMovedNames = 0x1B0B74 + 3;
constexpr test::PictureTablePlaces kMovedPictures{0x48012, 0x7C030, 0x51B10,
                                                  0xAD40,  0x5187D, 0x517C7};

constexpr std::int64_t k2MiB = std::int64_t{2} << 20;
constexpr std::int64_t k1GiB = std::int64_t{1} << 30;

void Load(benchmark::State& state, std::uint64_t lab, const test::RivalTables& rival,
          std::uint64_t names, const test::PictureTablePlaces& pictures, std::uint64_t items) {
  std::string path =
      MakeImage(static_cast<std::uint64_t>(state.range(0)), lab, rival, names, pictures, items);
  std::uint64_t before = test::BytesReadByProcess();
  for (auto _ : state) benchmark::DoNotOptimize(tavirn::InspectImage(path));
  state.counters["bytes_read"] =
      benchmark::Counter(static_cast<double>(test::BytesReadByProcess() - before) /
                         static_cast<double>(state.iterations()));
}

// Each figure is shown beside its goal.
void BM_LoadEnglish(benchmark::State& state) {
  Load(state, kEnglishLab, test::kGoldSilverRival, kEnglishNames,
       test::EnglishPlaces(tavirn::Engine::kGoldSilver), kEnglishItems);
  state.SetLabel("goal: bytes_read at most 24 KiB (24.576k)");
}
void BM_LoadSearching(benchmark::State& state) {
  Load(state, kMovedLab, kMovedRival, kMovedNames, kMovedPictures, kMovedItems);
  if (state.range(0) == k2MiB) {
    state.SetLabel(
        "goal: at most half the time of the load before its later searches (commit f3e72c0)");
  } else {
    state.SetLabel("goal: reads no more than the search limit, 8 MiB, and its tables");
  }
}

void BM_SaveEnglish(benchmark::State& state) {
  std::string path =
      MakeImage(static_cast<std::uint64_t>(state.range(0)), kEnglishLab, test::kGoldSilverRival,
                kEnglishNames, test::EnglishPlaces(tavirn::Engine::kGoldSilver), kEnglishItems);
  tavirn::ImageSummary loaded = tavirn::InspectImage(path);
  for (auto _ : state) {
    benchmark::DoNotOptimize(tavirn::test::SaveStarters(path, loaded.starters, loaded.places));
  }
}

BENCHMARK(BM_LoadEnglish)->Arg(k2MiB)->Arg(k1GiB);
BENCHMARK(BM_LoadSearching)
    ->Arg(k2MiB)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadSearching)->Arg(k1GiB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveEnglish)->Arg(k2MiB)->Arg(k1GiB);

}  // namespace

BENCHMARK_MAIN();
