/*
 * Cuts an image into 0x4000-byte banks, from bytes in memory or straight from the file. Each bank
 * is clipped at the end of the data, and one starting past it comes out empty. The banks handed
 * out are views, so the window or buffer behind them must outlive them.
 */
#include "game/search/banked_pointers.h"

#include <algorithm>

namespace tavirn {

Bank BankOf(std::span<const std::uint8_t> window, std::uint64_t offset) {
  const std::uint64_t number = BankedAddress::Of(offset).bank;
  const std::uint64_t start = BankedAddress{number}.FileOffset();
  // Must come before the subtraction below, which would wrap for a bank past the window.
  if (start >= window.size()) return {number, {}};
  const std::uint64_t length = std::min<std::uint64_t>(kBankSize, window.size() - start);
  return {number,
          window.subspan(static_cast<std::size_t>(start), static_cast<std::size_t>(length))};
}

PartialBank::PartialBank(const ImageFile& image, std::uint64_t number)
    : image_(image), number_(number) {
  const std::uint64_t start = BankedAddress{number_}.FileOffset();
  if (start < image.size()) {
    bytes_.resize(
        static_cast<std::size_t>(std::min<std::uint64_t>(kBankSize, image.size() - start)));
  }
}

// Fills only the gaps between ranges already held: with [0x10, 0x20) read, asking for [0x08, 0x30)
// reads [0x08, 0x10) and then [0x20, 0x30).
void PartialBank::Read(std::size_t from, std::size_t to) {
  to = std::min(to, bytes_.size());
  const std::uint64_t start = BankedAddress{number_}.FileOffset();
  auto next = read_.begin();
  while (from < to) {
    while (next != read_.end() && next->second <= from) ++next;
    if (next != read_.end() && next->first <= from) {
      from = next->second;
      continue;
    }
    const std::size_t gap_end = next == read_.end() ? to : std::min(to, next->first);
    image_.ReadAt(start + from, std::span(bytes_).subspan(from, gap_end - from));
    // Inserting may move the vector's storage, so `next` is taken anew; putting the gap before it
    // keeps the ranges in order.
    next = read_.insert(next, {from, gap_end});
    from = gap_end;
  }
}

Bank ReadBank(const ImageFile& image, std::uint64_t number, std::vector<std::uint8_t>& storage,
              std::size_t most) {
  const std::uint64_t start = BankedAddress{number}.FileOffset();
  storage.clear();
  if (start < image.size()) {
    storage.resize(
        static_cast<std::size_t>(std::min<std::uint64_t>({kBankSize, most, image.size() - start})));
    image.ReadAt(start, storage);
  }
  return {number, storage};
}

// The bytes 02 10 40 give bank 2, address 0x4010, so offset 0x8010.
std::optional<std::uint64_t> BankedPointer(std::span<const std::uint8_t> window, std::size_t at) {
  if (at + 3 > window.size() || window[at] == 0) return std::nullopt;
  const std::uint16_t address = WordAt(window, at + 1);
  if (!IsBankAddress(address)) return std::nullopt;
  const std::uint64_t offset = BankedAddress{window[at], address}.FileOffset();
  if (offset >= window.size()) return std::nullopt;
  return offset;
}

}  // namespace tavirn
