#include "image/search_window.h"

#include <algorithm>

namespace tavirn {

std::span<const std::uint8_t> SearchWindow::Bytes() {
  if (bytes_ == nullptr) {
    const auto size = static_cast<std::size_t>(std::min(image_.size(), kSearchLimit));
    auto bytes = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    image_.ReadAt(0, {bytes.get(), size});
    bytes_ = std::move(bytes);
    size_ = size;
  }
  return {bytes_.get(), size_};
}

}  // namespace tavirn
