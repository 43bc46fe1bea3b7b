// The two patch formats people share changes in. A patch here turns one
// image into another of the same length by replacing some of its bytes.
//
// BPS checks the image it is applied to (its size and CRC-32) and the
// result; IPS checks nothing and cannot reach past the first 16 MiB.

#ifndef TAVIRN_PATCH_PATCH_FORMAT_H_
#define TAVIRN_PATCH_PATCH_FORMAT_H_

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "image/byte_write.h"

namespace tavirn {

enum class PatchFormat { kBps, kIps };

// The format a patch file's name asks for: ".bps" or ".ips", in any case.
std::optional<PatchFormat> PatchFormatOf(std::string_view file_name);

// IPS offsets have three bytes.
inline constexpr std::uint64_t kIpsLimit = std::uint64_t{1} << 24;

struct PatchChanges {
  std::uint64_t size = 0;  // Of the source, and of the target.
  // The target's bytes where they differ from the source, by offset,
  // ascending, each offset once.
  std::vector<ByteWrite> bytes;
};

// The changes that turn `source` into `target`, which are as long.
PatchChanges ChangesBetween(std::span<const std::uint8_t> source,
                            std::span<const std::uint8_t> target);

// A BPS patch: "BPS1", the sizes, no metadata, then copies from the source
// and literal runs, then the CRC-32 of the source, the target and the patch.
std::vector<std::uint8_t> EncodeBps(const PatchChanges& changes, std::uint32_t source_crc,
                                    std::uint32_t target_crc);

// An IPS patch: "PATCH", records of offset, length and bytes, "EOF". Every
// change must lie below kIpsLimit. A record never starts at 0x454F46, which
// would read as "EOF": it starts a byte earlier and repeats that byte of the
// source, which `source_byte` gives.
std::vector<std::uint8_t> EncodeIps(const PatchChanges& changes,
                                    const std::function<std::uint8_t(std::uint64_t)>& source_byte);

// Both, for whole images in memory.
std::vector<std::uint8_t> MakeBpsPatch(std::span<const std::uint8_t> source,
                                       std::span<const std::uint8_t> target);
std::vector<std::uint8_t> MakeIpsPatch(std::span<const std::uint8_t> source,
                                       std::span<const std::uint8_t> target);

// zlib's CRC-32, continued from `crc` (0 to start).
std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);

}  // namespace tavirn

#endif  // TAVIRN_PATCH_PATCH_FORMAT_H_
