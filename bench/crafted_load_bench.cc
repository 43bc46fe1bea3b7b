// Times the load of crafted 8 MiB images, the largest a load searches,
// whose bytes are made to keep the searches as busy as possible: every
// byte a pointer, a table entry or the start of a compressed picture, and
// tables that fit but for their last entry. Each also holds, away from the
// English places, what the searches need found before they go on, so that
// every search of a load runs. The goal: the median of every case under
// 20 ms.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "edit/image_summary.h"
#include "support/crafted_image.h"
#include "support/temp_image.h"

namespace {

namespace test = tavirn::test;
using test::Bytes;

constexpr std::size_t kSize = std::size_t{8} << 20;

// Loads the crafted image of case `range(0)` again and again; without the
// rival's two-byte class table when `range(1)` is 1, so that the search for
// one of three-byte pointers goes on through the crafted bytes too.
void BM_LoadCrafted(benchmark::State& state) {
  const test::Crafted& crafted = test::CraftedCases()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(std::string(crafted.name) + (state.range(1) ? ", no two-byte classes" : "") +
                 " (goal: median under 20 ms)");
  test::TempDir dir;
  const std::string path = dir.File("crafted.gbc");
  Bytes bytes(kSize, 0);
  crafted.fill(bytes);
  test::AddWhatSearchesNeed(bytes);
  if (state.range(1)) test::RemoveTwoByteClassTable(bytes);
  test::WriteFile(path, bytes);
  for (auto _ : state) benchmark::DoNotOptimize(tavirn::InspectImage(path));
}

BENCHMARK(BM_LoadCrafted)
    ->ArgsProduct({benchmark::CreateDenseRange(
                       0, static_cast<int>(tavirn::test::CraftedCases().size()) - 1, 1),
                   {0, 1}})
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
