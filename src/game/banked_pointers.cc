#include "game/banked_pointers.h"

#include <algorithm>
#include <cstring>

namespace tavirn {

Bank BankOf(std::span<const std::uint8_t> window, std::uint64_t offset) {
  const std::uint64_t number = offset / kBankSize;
  const std::uint64_t start = number * kBankSize;
  if (start >= window.size()) return {number, {}};
  const std::uint64_t length = std::min<std::uint64_t>(kBankSize, window.size() - start);
  return {number,
          window.subspan(static_cast<std::size_t>(start), static_cast<std::size_t>(length))};
}

Bank ReadBank(const ImageFile& image, std::uint64_t number, std::vector<std::uint8_t>& storage) {
  const std::uint64_t start = number * kBankSize;
  storage.clear();
  if (start < image.size()) {
    storage.resize(
        static_cast<std::size_t>(std::min<std::uint64_t>(kBankSize, image.size() - start)));
    image.ReadAt(start, storage);
  }
  return {number, storage};
}

namespace {

// True when byte `at` could be the high byte of a bank address: 0x40-0x7F.
bool HighByte(std::span<const std::uint8_t> bytes, std::size_t at) {
  return (bytes[at] & 0xC0) == 0x40;
}

// For the 16 bytes at `at`, which places are not the high byte of a bank
// address: the 0x40 bits of each byte folded over both halves, whose odd
// bytes then tell of words at even offsets and whose even bytes of words at
// odd ones. Eight bytes at a time, without branching on each.
std::uint64_t NotHighBytes(std::span<const std::uint8_t> bytes, std::size_t at) {
  std::uint64_t half[2];
  std::memcpy(half, bytes.data() + at, sizeof half);
  const std::uint64_t top = 0xC0C0C0C0C0C0C0C0;
  const std::uint64_t wanted = 0x4040404040404040;
  return ((half[0] & top) ^ wanted) | ((half[1] & top) ^ wanted);
}

// The bytes of a folded chunk that stand for words of each parity.
std::uint64_t PlacesOf(std::size_t parity) {
  std::uint8_t places[8] = {};
  for (std::size_t i = 0; i < 8; ++i) places[i] = i % 2 != parity ? 0xFF : 0;
  std::uint64_t mask = 0;
  std::memcpy(&mask, places, sizeof mask);
  return mask;
}

}  // namespace

void ForEachAddressRun(std::span<const std::uint8_t> bytes, std::size_t count,
                       const std::function<void(std::size_t)>& found) {
  constexpr std::size_t kChunk = 16;
  if (count == 0 || bytes.size() < kBankSize + 2 * count) return;
  // A word at `p` is an address when its high byte at p + 1 is one.
  auto is_address = [&](std::size_t p) { return p + 1 < bytes.size() && HighByte(bytes, p + 1); };
  if (2 * count < 2 * kChunk) {
    // Too short to hold a whole chunk: word by word.
    for (std::size_t parity = 0; parity < 2; ++parity) {
      std::size_t run = 0;
      for (std::size_t p = kBankSize + parity; p + 1 < bytes.size(); p += 2) {
        run = is_address(p) ? run + 1 : 0;
        if (run >= count) found(p + 2 - 2 * count);
      }
    }
    return;
  }
  // Every run of `count` words holds all the high bytes of one parity of
  // some chunk among every `stride`-th one, so only those chunks are looked
  // at; around one that is all high bytes, word by word.
  const std::size_t stride = (2 * count - (kChunk - 1)) / kChunk;
  const std::uint64_t places[2] = {PlacesOf(0), PlacesOf(1)};
  std::size_t done[2] = {0, 0};  // For each parity, where the last run looked at ends.
  for (std::size_t chunk = kBankSize; chunk + kChunk <= bytes.size(); chunk += stride * kChunk) {
    const std::uint64_t missing = NotHighBytes(bytes, chunk);
    if ((missing & places[0]) != 0 && (missing & places[1]) != 0) continue;
    for (std::size_t parity = 0; parity < 2; ++parity) {
      // The words of this parity whose high bytes are in the chunk start at
      // `first`; the run through them reaches from `start` to before `end`.
      const std::size_t first = parity == 0 ? chunk : chunk - 1;
      if ((missing & places[parity]) != 0 || first < done[parity]) continue;
      std::size_t start = first;
      while (start >= kBankSize + 2 && is_address(start - 2)) start -= 2;
      if (start < kBankSize) start += 2;  // Bank 0 is never switched in.
      std::size_t end = first;
      while (is_address(end)) end += 2;
      for (std::size_t p = start; p + 2 * count <= end; p += 2) found(p);
      done[parity] = end;
    }
  }
}

}  // namespace tavirn
