// The scans of an image take the widest path the processor has; a test of
// them checks every path this processor can run, not only that one.

#ifndef TAVIRN_TESTS_SUPPORT_EACH_PATH_H_
#define TAVIRN_TESTS_SUPPORT_EACH_PATH_H_

#include <gtest/gtest.h>

#include <utility>

#include "scan/cpu_paths.h"

namespace tavirn::test {

// Runs `check` once on each path this processor runs, the widest first,
// each traced by its name.
template <typename Check>
void OnEachPath(Check check) {
  const std::pair<WidePath, const char*> paths[] = {
      {WidePath::kAvx512Vbmi2, "AVX-512 with joined shifts"},
      {WidePath::kAvx512, "AVX-512"},
      {WidePath::kAvx2, "AVX2"},
      {WidePath::kNone, "the build's own instructions"},
  };
  for (const auto& [path, name] : paths) {
    if (path > ProcessorsWidestPath()) continue;
    SCOPED_TRACE(name);
    const NarrowPaths narrowed(path);
    check();
  }
}

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_SUPPORT_EACH_PATH_H_
