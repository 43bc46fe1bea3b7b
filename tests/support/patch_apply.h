// Applying BPS and IPS patches, written from the formats' definitions alone
// so that the tests check Tavirn's patches against something other than
// Tavirn's own code.

#ifndef TAVIRN_TESTS_SUPPORT_PATCH_APPLY_H_
#define TAVIRN_TESTS_SUPPORT_PATCH_APPLY_H_

#include <optional>

#include "support/temp_image.h"

namespace tavirn::test {

// The target the BPS patch makes of `source`, or nothing when the patch is
// malformed or one of its sizes or checksums does not match.
std::optional<Bytes> ApplyBps(const Bytes& source, const Bytes& patch);

// The file the IPS patch makes of `source`, or nothing when it is malformed.
std::optional<Bytes> ApplyIps(const Bytes& source, const Bytes& patch);

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_SUPPORT_PATCH_APPLY_H_
