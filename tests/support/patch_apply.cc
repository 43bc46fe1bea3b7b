/*
 * Applies two binary patch formats to bytes in memory, giving nothing when a patch cannot be
 * followed. ApplyBps builds the target from nothing by copying runs out of the source, the patch
 * or the target itself, and compares the checksums once the target is whole. ApplyIps starts from
 * a copy of the source and writes each record over it, until the end marker.
 */
#include "support/patch_apply.h"

#include <zlib.h>

#include <string>

namespace tavirn::test {

namespace {

std::uint32_t Crc(const std::uint8_t* data, std::size_t size) {
  return static_cast<std::uint32_t>(::crc32(0, data, static_cast<uInt>(size)));
}

// The top byte is widened before its shift, since as an int it could reach the sign bit.
std::uint32_t LittleEndian32(const std::uint8_t* data) {
  return data[0] | data[1] << 8 | data[2] << 16 | static_cast<std::uint32_t>(data[3]) << 24;
}

}  // namespace

std::optional<Bytes> ApplyBps(const Bytes& source, const Bytes& patch) {
  // Four bytes of signature and twelve of checksums are the least there can be; this also keeps
  // `end` from wrapping below zero.
  if (patch.size() < 4 + 12 || std::string(patch.begin(), patch.begin() + 4) != "BPS1") {
    return std::nullopt;
  }
  const std::size_t end = patch.size() - 12;
  std::size_t at = 4;
  bool ok = true;
  auto number = [&]() -> std::uint64_t {
    std::uint64_t data = 0;
    std::uint64_t shift = 1;
    for (;;) {
      // Limits a number to nine bytes, so that it cannot overflow 64 bits. On failure 0 is
      // returned and `ok` stays false for the callers to test.
      if (at >= end || shift > (std::uint64_t{1} << 56)) {
        ok = false;
        return 0;
      }
      std::uint8_t x = patch[at++];
      data += (x & 0x7F) * shift;
      if (x & 0x80) return data;
      shift <<= 7;
      // The high bit marks the last byte. Adding the new shift gives every value a single
      // spelling: 0x80 is 0, and 0x00 0x80 is 128, not 0 again.
      data += shift;
    }
  };
  std::uint64_t source_size = number();
  std::uint64_t target_size = number();
  // The right side is evaluated first, so the length is added to a position already past the
  // number itself.
  at += number();  // Metadata, skipped.
  if (!ok || source_size != source.size() || at > end) return std::nullopt;
  Bytes target;
  std::uint64_t source_relative = 0;
  std::uint64_t target_relative = 0;
  while (ok && at < end) {
    std::uint64_t action = number();
    // The low two bits choose the action and the rest is the length less one: 13 is action 1 with
    // 4 bytes.
    std::uint64_t length = (action >> 2) + 1;
    auto signed_offset = [&]() -> std::int64_t {
      std::uint64_t n = number();
      // The lowest bit is the sign: 4 means 2 forward, 5 means 2 back.
      return (n & 1 ? -1 : 1) * static_cast<std::int64_t>(n >> 1);
    };
    switch (action & 3) {
      case 0:  // SourceRead
        for (std::uint64_t i = 0; i < length; ++i) {
          if (target.size() >= source.size()) return std::nullopt;
          target.push_back(source[target.size()]);
        }
        break;
      case 1:  // TargetRead
        if (at + length > end) return std::nullopt;
        target.insert(target.end(), patch.begin() + static_cast<std::ptrdiff_t>(at),
                      patch.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
        break;
      case 2:  // SourceCopy
        // The position carries over from one copy to the next. A move to before the start wraps to
        // a huge unsigned value, which the bound in the loop rejects.
        source_relative += signed_offset();
        for (std::uint64_t i = 0; i < length; ++i) {
          if (source_relative >= source.size()) return std::nullopt;
          target.push_back(source[source_relative++]);
        }
        break;
      case 3:  // TargetCopy
        target_relative += signed_offset();
        for (std::uint64_t i = 0; i < length; ++i) {
          if (target_relative >= target.size()) return std::nullopt;
          // Copied byte by byte because the run may reach into what it is writing: from the A of a
          // target ending in AB, a length of 4 appends ABAB.
          target.push_back(target[target_relative++]);
        }
        break;
    }
  }
  if (!ok || target.size() != target_size) return std::nullopt;
  // The patch's own checksum covers everything before it, the other two checksums included, hence
  // `end + 8` bytes.
  if (LittleEndian32(&patch[end]) != Crc(source.data(), source.size()) ||
      LittleEndian32(&patch[end + 4]) != Crc(target.data(), target.size()) ||
      LittleEndian32(&patch[end + 8]) != Crc(patch.data(), end + 8)) {
    return std::nullopt;
  }
  return target;
}

std::optional<Bytes> ApplyIps(const Bytes& source, const Bytes& patch) {
  if (patch.size() < 8 || std::string(patch.begin(), patch.begin() + 5) != "PATCH") {
    return std::nullopt;
  }
  Bytes target = source;
  std::size_t at = 5;
  for (;;) {
    if (at + 3 > patch.size()) return std::nullopt;
    // Three bytes, the highest first.
    std::uint32_t offset = patch[at] << 16 | patch[at + 1] << 8 | patch[at + 2];
    if (offset == 0x454F46) break;  // "EOF"
    if (at + 5 > patch.size()) return std::nullopt;
    std::size_t length = patch[at + 3] << 8 | patch[at + 4];
    at += 5;
    Bytes run;
    if (length == 0) {  // A run of one byte repeated.
      if (at + 3 > patch.size()) return std::nullopt;
      // Two bytes of count, then the value: 00 05 FF writes five 0xFF bytes.
      run.assign(patch[at] << 8 | patch[at + 1], patch[at + 2]);
      at += 3;
    } else {
      if (at + length > patch.size()) return std::nullopt;
      run.assign(patch.begin() + static_cast<std::ptrdiff_t>(at),
                 patch.begin() + static_cast<std::ptrdiff_t>(at + length));
      at += length;
    }
    // A record may start past the end; the gap is then filled with zeros.
    if (target.size() < offset + run.size()) target.resize(offset + run.size());
    std::copy(run.begin(), run.end(), target.begin() + offset);
  }
  if (at + 3 != patch.size()) return std::nullopt;  // Nothing may follow "EOF" here.
  return target;
}

}  // namespace tavirn::test
