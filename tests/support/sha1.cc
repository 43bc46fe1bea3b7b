/*
 * Hashes all the bytes in one go with Nettle and spells the digest in hexadecimal, each byte's
 * high half first, so 0x4F gives "4f".
 */
#include "support/sha1.h"

#include <nettle/sha1.h>

#include <array>

namespace tavirn::test {

std::string Sha1(const std::vector<std::uint8_t>& bytes) {
  sha1_ctx context;
  sha1_init(&context);
  sha1_update(&context, bytes.size(), bytes.data());
  std::array<std::uint8_t, SHA1_DIGEST_SIZE> digest{};
  sha1_digest(&context, digest.size(), digest.data());
  static const char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (std::uint8_t byte : digest) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xF];
  }
  return hex;
}

}  // namespace tavirn::test
