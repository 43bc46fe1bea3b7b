// A BPS and an IPS patch of an arbitrary pair of buffers of one size,
// applied by the tests' own appliers, written from the formats alone: both
// must give the target. Now and then the pair lies just below the offset
// whose three bytes read as the end of an IPS patch, so that the records
// that would start there are reached.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "patch/patch_format.h"
#include "support/patch_apply.h"

namespace {

// Where an IPS record's offset reads "EOF".
constexpr std::size_t kEofOffset = 0x454F46;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavirn;
  FuzzedDataProvider in(data, size);
  // Rarely, since buffers that reach it are megabytes long.
  // (A provider out of bytes gives 0, so another value asks for them.)
  const bool near_eof = in.ConsumeIntegral<std::uint8_t>() == 0xEF;
  const std::vector<std::uint8_t> rest = in.ConsumeRemainingBytes<std::uint8_t>();
  const std::size_t half = rest.size() / 2;
  const std::size_t at = near_eof ? kEofOffset - std::min<std::size_t>(half, 8) : 0;
  std::vector<std::uint8_t> source(at + half), target(at + half);
  std::copy(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(half), source.begin() + at);
  std::copy(rest.begin() + static_cast<std::ptrdiff_t>(half),
            rest.begin() + static_cast<std::ptrdiff_t>(2 * half), target.begin() + at);

  const std::optional<std::vector<std::uint8_t>> bps =
      test::ApplyBps(source, MakeBpsPatch(source, target));
  fuzz::Check(bps.has_value() && *bps == target, "a BPS patch gives its target");
  const std::optional<std::vector<std::uint8_t>> ips =
      test::ApplyIps(source, MakeIpsPatch(source, target));
  fuzz::Check(ips.has_value() && *ips == target, "an IPS patch gives its target");
  return 0;
}
