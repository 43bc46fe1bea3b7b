// The game's pointers into its banks. The cartridge is read through a window
// of 0x4000 bytes at addresses 0x4000 to 0x7FFF, into which one bank at a
// time is switched, so a table and what it points to share one bank and a
// pointer is two bytes, low byte first.

#ifndef TAVIRN_GAME_SEARCH_BANKED_POINTERS_H_
#define TAVIRN_GAME_SEARCH_BANKED_POINTERS_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "image/image_file.h"

namespace tavirn {

inline constexpr std::uint64_t kBankSize = 0x4000;
inline constexpr std::uint16_t kFirstBankAddress = 0x4000;
// The high byte of an address in the switched bank: 0x40 to 0x7F.
inline constexpr std::uint8_t kFirstBankHigh = 0x40, kLastBankHigh = 0x7F;

// A two-byte little-endian number at `at`; `bytes` must hold it.
inline std::uint16_t WordAt(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// True for the addresses of the switchable window, 0x4000 to 0x7FFF.
inline bool IsBankAddress(std::uint16_t address) { return (address & 0xC000) == 0x4000; }

// A place as the game's code names it, a bank and an address in the
// switchable window, and the file offset it stands for.
struct BankedAddress {
  std::uint64_t bank = 0;
  std::uint16_t address = kFirstBankAddress;  // 0x4000 to 0x7FFF.

  // The bank that holds file offset `offset`, and its address there.
  static BankedAddress Of(std::uint64_t offset) {
    return {offset / kBankSize, static_cast<std::uint16_t>(kFirstBankAddress + offset % kBankSize)};
  }
  // `address` must be a bank address.
  std::uint64_t FileOffset() const { return bank * kBankSize + (address - kFirstBankAddress); }
  // Where in its bank, from 0.
  std::size_t InBank() const { return address - kFirstBankAddress; }
  // One past the bank's last byte.
  std::uint64_t BankEnd() const { return (bank + 1) * kBankSize; }

  bool operator==(const BankedAddress&) const = default;
};

// One bank's bytes, cut short where the file ends.
struct Bank {
  std::uint64_t number = 0;
  std::span<const std::uint8_t> bytes;

  // Where in `bytes` `address` points, or nothing when it is no bank address
  // or lies past the end of the file.
  std::optional<std::size_t> At(std::uint16_t address) const {
    if (!IsBankAddress(address)) return std::nullopt;
    const std::size_t at = address - kFirstBankAddress;
    if (at >= bytes.size()) return std::nullopt;
    return at;
  }
  // The address of `bytes[at]`.
  static std::uint16_t AddressOf(std::size_t at) {
    return static_cast<std::uint16_t>(kFirstBankAddress + at);
  }
  std::uint64_t FileOffset(std::size_t at) const {
    return BankedAddress{number, AddressOf(at)}.FileOffset();
  }
};

// The bank that holds file offset `offset` of `window` (the image's bytes
// from offset 0); empty bytes when `offset` lies past the window.
Bank BankOf(std::span<const std::uint8_t> window, std::uint64_t offset);

// The file offset a three-byte pointer (bank, then address) at
// `window[at]` points to, when it points into a bank of `window` other
// than 0.
std::optional<std::uint64_t> BankedPointer(std::span<const std::uint8_t> window, std::size_t at);

// Bank `number` of `image`, read in parts: where a release keeps a table,
// only what checking it needs is read, not the whole bank. Bytes are read
// once however often their parts are asked for; those not read are zero.
class PartialBank {
 public:
  PartialBank(const ImageFile& image, std::uint64_t number);

  PartialBank(const PartialBank&) = delete;
  PartialBank& operator=(const PartialBank&) = delete;

  // Reads the bytes of [from, to) not read before, as far as the bank holds.
  void Read(std::size_t from, std::size_t to);

  // The bank, cut short where the file ends.
  Bank bank() const { return {number_, bytes_}; }

 private:
  const ImageFile& image_;
  std::uint64_t number_;
  std::vector<std::uint8_t> bytes_;
  std::vector<std::pair<std::size_t, std::size_t>> read_;  // Ranges read, in order, apart.
};

// Reads bank `number` of `image` into `storage` and gives it: its first
// `most` bytes, or as much as the file holds.
Bank ReadBank(const ImageFile& image, std::uint64_t number, std::vector<std::uint8_t>& storage,
              std::size_t most = kBankSize);

}  // namespace tavirn

#endif  // TAVIRN_GAME_SEARCH_BANKED_POINTERS_H_
