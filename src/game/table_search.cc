#include "game/table_search.h"

namespace tavirn {

void ForEachRecordRun(std::span<const std::uint8_t> bytes, std::size_t from, std::size_t stride,
                      std::size_t count, const std::function<bool(std::size_t)>& good,
                      const std::function<void(std::size_t)>& found) {
  if (stride == 0 || count == 0 || from >= bytes.size()) return;
  for (std::size_t residue = 0; residue < stride; ++residue) {
    // Records of this residue, numbered from 0: record r is at base + r * stride.
    const std::size_t base = from + residue;
    if (base >= bytes.size() || bytes.size() - base < count * stride) continue;
    const std::size_t records = (bytes.size() - base) / stride;
    auto is_good = [&](std::size_t r) { return good(base + r * stride); };
    // Records [start, checked) are known to be good.
    std::size_t start = 0;
    std::size_t checked = 0;
    while (start + count <= records) {
      std::size_t r = start + count;
      while (r > checked && is_good(r - 1)) --r;
      if (r > checked) {
        checked = start + count;
        start = r;
        continue;
      }
      found(base + start * stride);
      checked = start + count;
      ++start;
    }
  }
}

}  // namespace tavirn
