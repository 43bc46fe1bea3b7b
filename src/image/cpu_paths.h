// Which wider instructions than the build's own the processor has, asked
// once: the scans of an image take the widest path it can run. x86 builds
// with GCC or clang alone have such paths (TAVIRN_HAS_WIDE_PATHS).

#ifndef TAVIRN_IMAGE_CPU_PATHS_H_
#define TAVIRN_IMAGE_CPU_PATHS_H_

#if defined(__x86_64__) && defined(__GNUC__)
#define TAVIRN_HAS_WIDE_PATHS 1
#include <immintrin.h>

namespace tavirn {

inline bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

// AVX-512 with its byte instructions.
inline bool HasAvx512() {
  static const bool has = __builtin_cpu_supports("avx512bw");
  return has;
}

// AVX-512's shifts of two words joined, as well.
inline bool HasAvx512Vbmi2() {
  static const bool has = HasAvx512() && __builtin_cpu_supports("avx512vbmi2");
  return has;
}

}  // namespace tavirn

#endif

#endif  // TAVIRN_IMAGE_CPU_PATHS_H_
