#include "image/search_window.h"

#include <algorithm>

namespace tavirn {

std::span<const std::uint8_t> SearchWindow::Bytes() {
  if (!read_) {
    bytes_.resize(static_cast<std::size_t>(std::min(image_.size(), kSearchLimit)));
    image_.ReadAt(0, bytes_);
    read_ = true;
  }
  return bytes_;
}

}  // namespace tavirn
