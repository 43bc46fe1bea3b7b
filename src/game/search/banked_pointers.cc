/*
 * Turns file offsets, bank numbers and three-byte pointers into banks or offsets through
 * BankedAddress, holding each result to the bytes the window or image has.
 */
#include "game/search/banked_pointers.h"

#include <algorithm>

namespace tavirn {

Bank BankOf(std::span<const std::uint8_t> window, std::uint64_t offset) {
  const std::uint64_t number = BankedAddress::Of(offset).bank;
  const std::uint64_t start = BankedAddress{number}.FileOffset();
  // Without this return, the subtraction below would wrap around for a bank that starts past the
  // window.
  if (start >= window.size()) return {number, {}};
  const std::uint64_t length = std::min<std::uint64_t>(kBankSize, window.size() - start);
  return {number,
          window.subspan(static_cast<std::size_t>(start), static_cast<std::size_t>(length))};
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
  // The bank only views `storage`, so its bytes hold until the caller refills, resizes or destroys
  // that vector.
  return {number, storage};
}

std::optional<std::uint64_t> BankedPointer(std::span<const std::uint8_t> window, std::size_t at) {
  if (at + 3 > window.size() || window[at] == 0) return std::nullopt;
  const std::uint16_t address = WordAt(window, at + 1);
  if (!IsBankAddress(address)) return std::nullopt;
  // Bytes 05 34 52 give address 0x5234 in bank 5, so 5 * 0x4000 + 0x1234 = 0x15234.
  const std::uint64_t offset = BankedAddress{window[at], address}.FileOffset();
  if (offset >= window.size()) return std::nullopt;
  return offset;
}

}  // namespace tavirn
