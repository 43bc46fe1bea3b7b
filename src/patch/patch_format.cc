/*
 * Encodes a list of changed bytes as a BPS or IPS patch. Runs first joins neighbouring changes,
 * then each encoder walks the runs in ascending order: BPS fills the gaps between them with copies
 * from the source, while IPS leaves the gaps out. EncodeBps takes the source and target CRCs from
 * its caller and computes only the patch's own. The two Make functions chain comparison and
 * encoding for images held in memory.
 */
#include "patch/patch_format.h"

#include <zlib.h>

#include <cctype>
#include <limits>
#include <string>

namespace tavirn {

namespace {

void Append(std::vector<std::uint8_t>& out, std::string_view text) {
  for (char c : text) out.push_back(static_cast<std::uint8_t>(c));
}

// BPS numbers: seven bits a byte, low bits first, the last byte marked by
// its top bit, and one taken off before each further byte so that every
// number has exactly one encoding.
void AppendBpsNumber(std::vector<std::uint8_t>& out, std::uint64_t n) {
  // 300 has low bits 0x2C and leaves 2, less one is 1, giving the bytes 2C 81; a reader adds the
  // one back: 44 + 2 * 128. 127 fits in the single byte FF.
  for (;;) {
    std::uint8_t x = n & 0x7F;
    n >>= 7;
    if (n == 0) {
      out.push_back(0x80 | x);
      return;
    }
    out.push_back(x);
    n -= 1;
  }
}

void AppendLittleEndian32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back((value >> shift) & 0xFF);
}

void AppendBigEndian(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back((value >> (8 * i)) & 0xFF);
}

enum BpsAction : std::uint64_t { kSourceRead = 0, kTargetRead = 1 };

// `length` must be at least 1, as one is taken off before the action fills the low two bits.
// Copying 5 bytes gives 4 * 4 + 0 = 16, stored as the byte 0x90.
void AppendBpsAction(std::vector<std::uint8_t>& out, BpsAction action, std::uint64_t length) {
  AppendBpsNumber(out, ((length - 1) << 2) | action);
}

// A run of changed bytes at consecutive offsets.
struct Run {
  std::uint64_t offset;
  std::vector<std::uint8_t> bytes;
};

// Relies on ascending offsets: changes at 5, 6 and 9 become a run of two at 5 and a run of one at
// 9.
std::vector<Run> Runs(const std::vector<ByteWrite>& bytes) {
  std::vector<Run> runs;
  for (const ByteWrite& byte : bytes) {
    if (runs.empty() || runs.back().offset + runs.back().bytes.size() != byte.offset) {
      runs.push_back({byte.offset, {}});
    }
    runs.back().bytes.push_back(byte.value);
  }
  return runs;
}

constexpr std::uint64_t kIpsEofMark = 0x454F46;  // "EOF" read as an offset.
constexpr std::uint64_t kIpsMaxRecord = 0xFFFF;

}  // namespace

std::optional<PatchFormat> PatchFormatOf(std::string_view file_name) {
  // A shorter name would make the subtraction below wrap around.
  if (file_name.size() < 4) return std::nullopt;
  std::string extension(file_name.substr(file_name.size() - 4));
  // tolower is undefined for negative values other than EOF, which a plain char can hold.
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (extension == ".bps") return PatchFormat::kBps;
  if (extension == ".ips") return PatchFormat::kIps;
  return std::nullopt;
}

PatchChanges ChangesBetween(std::span<const std::uint8_t> source,
                            std::span<const std::uint8_t> target) {
  PatchChanges changes{source.size(), {}};
  for (std::size_t i = 0; i < source.size() && i < target.size(); ++i) {
    if (source[i] != target[i]) changes.bytes.push_back({i, target[i]});
  }
  return changes;
}

std::vector<std::uint8_t> EncodeBps(const PatchChanges& changes, std::uint32_t source_crc,
                                    std::uint32_t target_crc) {
  std::vector<std::uint8_t> out;
  Append(out, "BPS1");
  AppendBpsNumber(out, changes.size);
  AppendBpsNumber(out, changes.size);
  AppendBpsNumber(out, 0);  // No metadata.
  std::uint64_t at = 0;     // The output position; copies read the source there too.
  for (const Run& run : Runs(changes.bytes)) {
    // No copy when the run begins right at `at`, as with a change at offset 0; a zero length
    // cannot be encoded.
    if (run.offset > at) AppendBpsAction(out, kSourceRead, run.offset - at);
    AppendBpsAction(out, kTargetRead, run.bytes.size());
    out.insert(out.end(), run.bytes.begin(), run.bytes.end());
    at = run.offset + run.bytes.size();
  }
  if (changes.size > at) AppendBpsAction(out, kSourceRead, changes.size - at);
  AppendLittleEndian32(out, source_crc);
  AppendLittleEndian32(out, target_crc);
  // Covers everything before it, both other CRCs included, so it has to come last.
  AppendLittleEndian32(out, Crc32(out));
  return out;
}

std::vector<std::uint8_t> EncodeIps(const PatchChanges& changes,
                                    const std::function<std::uint8_t(std::uint64_t)>& source_byte) {
  std::vector<std::uint8_t> out;
  Append(out, "PATCH");
  for (Run& run : Runs(changes.bytes)) {
    if (run.offset == kIpsEofMark) {
      // Unchanged, or it would belong to this run: a record may not start here.
      run.bytes.insert(run.bytes.begin(), source_byte(kIpsEofMark - 1));
      // Moving the start back with the added byte keeps the changed bytes at their own offsets.
      run.offset -= 1;
    }
    std::size_t done = 0;
    while (done < run.bytes.size()) {
      std::uint64_t offset = run.offset + done;
      // The length field has two bytes, so a run of 70000 becomes records of 65535 and 4465 bytes.
      std::size_t length = std::min<std::size_t>(kIpsMaxRecord, run.bytes.size() - done);
      // A long run split right before the mark gives one byte to the next record.
      if (offset + length == kIpsEofMark && done + length < run.bytes.size()) length -= 1;
      AppendBigEndian(out, offset, 3);
      AppendBigEndian(out, length, 2);
      out.insert(out.end(), run.bytes.begin() + static_cast<std::ptrdiff_t>(done),
                 run.bytes.begin() + static_cast<std::ptrdiff_t>(done + length));
      done += length;
    }
  }
  Append(out, "EOF");
  return out;
}

std::vector<std::uint8_t> MakeBpsPatch(std::span<const std::uint8_t> source,
                                       std::span<const std::uint8_t> target) {
  return EncodeBps(ChangesBetween(source, target), Crc32(source), Crc32(target));
}

std::vector<std::uint8_t> MakeIpsPatch(std::span<const std::uint8_t> source,
                                       std::span<const std::uint8_t> target) {
  return EncodeIps(ChangesBetween(source, target),
                   [&](std::uint64_t offset) { return source[offset]; });
}

std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
  // zlib takes lengths that fit an unsigned int; feed it in pieces.
  constexpr std::size_t kPiece = std::numeric_limits<unsigned int>::max() / 2;
  // An empty span skips the loop and gives `crc` back unchanged.
  uLong value = crc;
  for (std::size_t done = 0; done < bytes.size(); done += kPiece) {
    std::size_t length = std::min(kPiece, bytes.size() - done);
    value = ::crc32(value, bytes.data() + done, static_cast<uInt>(length));
  }
  return static_cast<std::uint32_t>(value);
}

}  // namespace tavirn
