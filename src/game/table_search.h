// Finding a table of fixed-size records by its shape: every place where a
// run of records that each look right starts. Shared by the searches for
// the tables an image keeps in other places than the English releases do.

#ifndef TAVIRN_GAME_TABLE_SEARCH_H_
#define TAVIRN_GAME_TABLE_SEARCH_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace tavirn {

// Calls `found` with every offset p from `from` on at which `count` records
// of `stride` bytes in a row, at p, p + stride, ..., all lie inside `bytes`
// and each satisfy `good(offset of the record)`. A run is checked from its
// far end back, so a record that fails rules out every run that holds it
// at the cost of one look: for a long table, most of `bytes` is never read.
void ForEachRecordRun(std::span<const std::uint8_t> bytes, std::size_t from, std::size_t stride,
                      std::size_t count, const std::function<bool(std::size_t)>& good,
                      const std::function<void(std::size_t)>& found);

}  // namespace tavirn

#endif  // TAVIRN_GAME_TABLE_SEARCH_H_
