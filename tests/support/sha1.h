// The SHA-1 of some bytes, as the listings of the games' tables give it, to
// check that a test builds those tables byte for byte.

#ifndef TAVIRN_TESTS_SUPPORT_SHA1_H_
#define TAVIRN_TESTS_SUPPORT_SHA1_H_

#include <cstdint>
#include <string>
#include <vector>

namespace tavirn::test {

// 40 small hexadecimal digits.
std::string Sha1(const std::vector<std::uint8_t>& bytes);

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_SUPPORT_SHA1_H_
