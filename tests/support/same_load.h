// How a load ended, and whether two loads found the same: the tests that
// load an image twice, or on each path the processor's scans can take,
// compare them with it.

#ifndef TAVIRN_TESTS_SUPPORT_SAME_LOAD_H_
#define TAVIRN_TESTS_SUPPORT_SAME_LOAD_H_

#include <optional>
#include <string>

#include "edit/image_summary.h"

namespace tavirn::test {

// The load of the image at a path, or the words it was refused in.
struct LoadOutcome {
  std::optional<ImageSummary> summary;
  std::string refusal;
};
LoadOutcome LoadOrRefusal(const std::string& path);

// The same result, as far as anything a front end shows or a save relies
// on: fields, header, places, pictures, language, lab and every name.
bool SameLoad(const ImageSummary& a, const ImageSummary& b);

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_SUPPORT_SAME_LOAD_H_
