// Which wider instructions than the build's own the processor has, asked
// once: the scans of an image take the widest path it can run. x86 builds
// with GCC or clang alone have such paths (TAVIRN_HAS_WIDE_PATHS).
//
// Every path must answer what the others answer. A test checks that on
// one processor by narrowing the paths the scans may take (NarrowPaths);
// nothing else narrows them.

#ifndef TAVIRN_SCAN_CPU_PATHS_H_
#define TAVIRN_SCAN_CPU_PATHS_H_

#include <atomic>

#if defined(__x86_64__) && defined(__GNUC__)
#define TAVIRN_HAS_WIDE_PATHS 1
#include <immintrin.h>
#endif

namespace tavirn {

// Each path has the instructions of those before it.
enum class WidePath {
  kNone,
  kAvx2,
  kAvx512,       // AVX-512 with its byte instructions.
  kAvx512Vbmi2,  // AVX-512's shifts of two words joined, as well.
};

// The widest path this processor runs.
inline WidePath ProcessorsWidestPath() {
#if defined(TAVIRN_HAS_WIDE_PATHS)
  static const WidePath widest = [] {
    if (!__builtin_cpu_supports("avx2")) return WidePath::kNone;
    if (!__builtin_cpu_supports("avx512bw")) return WidePath::kAvx2;
    if (!__builtin_cpu_supports("avx512vbmi2")) return WidePath::kAvx512;
    return WidePath::kAvx512Vbmi2;
  }();
  return widest;
#else
  return WidePath::kNone;
#endif
}

namespace cpu_paths_internal {
inline std::atomic<WidePath> widest_allowed{WidePath::kAvx512Vbmi2};
}  // namespace cpu_paths_internal

// The widest path the scans take now.
inline WidePath WidestPath() {
  const WidePath allowed = cpu_paths_internal::widest_allowed.load(std::memory_order_relaxed);
  return allowed < ProcessorsWidestPath() ? allowed : ProcessorsWidestPath();
}

inline bool HasAvx2() { return WidestPath() >= WidePath::kAvx2; }
inline bool HasAvx512() { return WidestPath() >= WidePath::kAvx512; }
inline bool HasAvx512Vbmi2() { return WidestPath() >= WidePath::kAvx512Vbmi2; }

// While one lives, the scans take no path wider than `widest`; the paths
// allowed before come back when it ends. For tests, one thread at a time.
class NarrowPaths {
 public:
  explicit NarrowPaths(WidePath widest)
      : before_(cpu_paths_internal::widest_allowed.exchange(widest)) {}
  ~NarrowPaths() { cpu_paths_internal::widest_allowed.store(before_); }
  NarrowPaths(const NarrowPaths&) = delete;
  NarrowPaths& operator=(const NarrowPaths&) = delete;

 private:
  WidePath before_;
};

}  // namespace tavirn

#endif  // TAVIRN_SCAN_CPU_PATHS_H_
