// Whether two loads found the same: the tests that load an image twice, or
// on each path the processor's scans can take, compare them with it.

#ifndef TAVIRN_TESTS_SUPPORT_SAME_LOAD_H_
#define TAVIRN_TESTS_SUPPORT_SAME_LOAD_H_

#include "edit/image_summary.h"

namespace tavirn::test {

// The same result, as far as anything a front end shows or a save relies
// on: fields, header, places, pictures, language, lab and every name.
bool SameLoad(const ImageSummary& a, const ImageSummary& b);

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_SUPPORT_SAME_LOAD_H_
