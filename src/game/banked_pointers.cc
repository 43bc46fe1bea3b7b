#include "game/banked_pointers.h"

#include <algorithm>

namespace tavirn {

std::optional<std::size_t> Bank::At(std::uint16_t address) const {
  if (!IsBankAddress(address)) return std::nullopt;
  const std::size_t at = address - kFirstBankAddress;
  if (at >= bytes.size()) return std::nullopt;
  return at;
}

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

void ForEachAddressRun(std::span<const std::uint8_t> bytes, std::size_t count,
                       const std::function<void(std::size_t)>& found) {
  if (count == 0) return;
  for (std::size_t parity = 0; parity < 2; ++parity) {
    // Words of this alignment, numbered from 0: word w is at parity + 2w.
    const std::size_t first_byte = std::max<std::size_t>(parity, kBankSize);
    if (bytes.size() < first_byte + 2 * count) continue;
    const std::size_t words = (bytes.size() - parity) / 2;
    auto is_address = [&](std::size_t w) { return IsBankAddress(WordAt(bytes, parity + 2 * w)); };
    // Words [start, checked) are known to be addresses.
    std::size_t start = (first_byte - parity + 1) / 2;
    std::size_t checked = start;
    while (start + count <= words) {
      // Look from the run's far end back, so that a word that is no address
      // skips every run that would hold it.
      std::size_t w = start + count;
      while (w > checked && is_address(w - 1)) --w;
      if (w > checked) {
        checked = start + count;
        start = w;
        continue;
      }
      found(parity + 2 * start);
      checked = start + count;
      ++start;
    }
  }
}

}  // namespace tavirn
