#include "image/search_window.h"

#include <algorithm>

namespace tavirn {

std::span<const std::uint8_t> SearchWindow::Bytes() {
  if (bytes_ == nullptr) {
    const auto size = static_cast<std::size_t>(std::min(image_.size(), kSearchLimit));
    // Left uninitialised, as make_unique_for_overwrite would, which not every
    // compiler the library is built with has.
    std::unique_ptr<std::uint8_t[]> bytes(new std::uint8_t[size]);
    image_.ReadAt(0, {bytes.get(), size});
    bytes_ = std::move(bytes);
    size_ = size;
  }
  return {bytes_.get(), size_};
}

const ByteBits& SearchWindow::Bits(std::uint8_t low, std::uint8_t high) {
  auto found = bits_.find({low, high});
  if (found == bits_.end()) found = bits_.try_emplace({low, high}, Bytes(), low, high).first;
  return found->second;
}

}  // namespace tavirn
