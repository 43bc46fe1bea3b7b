// The search room answers where in an image a table of some shape starts:
// scans of its bytes (byte_scan.h), runs of records that each look right
// (here), the game's pointers into its banks (banked_pointers.h), and the
// count of work every search keeps within bounds (search_work.h).
//
// Finding a table of fixed-size records by its shape: every place where a
// run of records that each look right starts. Shared by the searches for
// the tables an image keeps in other places than the English releases do.

#ifndef TAVIRN_GAME_SEARCH_TABLE_SEARCH_H_
#define TAVIRN_GAME_SEARCH_TABLE_SEARCH_H_

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "game/search/banked_pointers.h"
#include "game/search/byte_scan.h"
#include "game/search/search_work.h"
#include "image/search_window.h"

namespace tavirn {

// Calls `found(p)` for every offset p from `from` on at which `count`
// records of `stride` bytes in a row, at p, p + stride, ..., all lie inside
// `bytes` and each satisfy `good(offset of the record)`. A run is checked
// from its far end back, so a record that fails rules out every run that
// holds it at the cost of one look: for a long table, most of `bytes` is
// never read. A template, so that `good` costs no call.
template <typename Good, typename Found>
void ForEachRecordRun(std::span<const std::uint8_t> bytes, std::size_t from, std::size_t stride,
                      std::size_t count, Good good, Found found) {
  if (stride == 0 || count == 0 || from >= bytes.size()) return;
  for (std::size_t residue = 0; residue < stride; ++residue) {
    // Records of this residue, numbered from 0: record r is at base + r * stride.
    const std::size_t base = from + residue;
    if (base >= bytes.size() || bytes.size() - base < count * stride) continue;
    const std::size_t records = (bytes.size() - base) / stride;
    // Records [start, checked) are known to be good.
    std::size_t start = 0;
    std::size_t checked = 0;
    while (start + count <= records) {
      std::size_t r = start + count;
      while (r > checked && good(base + (r - 1) * stride)) --r;
      ThisThreadsSearchWork().records += start + count - r + 1;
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

// Answers, for places that rise, whether `count` records of kStride bytes
// in a row from a place all lie inside `bytes` and are good, remembering
// what it has learnt for each residue modulo kStride: a search that asks
// this of every place of a long run of good records checks each record
// once, not once for every place whose table would hold it. The stride is
// a constant so that finding a place's residue costs no division.
template <std::size_t kStride, typename Good>
class RecordRuns {
 public:
  RecordRuns(std::span<const std::uint8_t> bytes, std::size_t count, Good good)
      : bytes_(bytes), count_(count), good_(good) {}

  // `at` must not be smaller than any place asked about before in its
  // residue.
  bool At(std::size_t at) {
    if (count_ == 0 || at > bytes_.size() || (bytes_.size() - at) / kStride < count_) return false;
    Known& known = known_[at % kStride];
    const std::size_t last = at + (count_ - 1) * kStride;  // The last record's place.
    if (known.bad_end > at) return false;                  // A bad record lies among these.
    // Records are known good from `known.from` up to `known.to`, exclusive.
    const bool inside = known.from <= at && known.to > at;
    const std::size_t down_to = inside ? known.to : at;
    for (std::size_t record = last + kStride; record > down_to;) {
      record -= kStride;
      ++ThisThreadsSearchWork().records;
      if (!good_(record)) {
        known.bad_end = record + 1;
        // The records after the bad one are known good.
        known.from = record + kStride;
        known.to = record < last ? last + kStride : known.from;
        return false;
      }
    }
    if (!inside) known.from = at;
    known.to = std::max(known.to, last + kStride);
    return true;
  }

 private:
  struct Known {
    std::size_t from = 0;
    std::size_t to = 0;
    std::size_t bad_end = 0;  // One past the last bad record found.
  };
  std::span<const std::uint8_t> bytes_;
  std::size_t count_;
  Good good_;
  std::array<Known, kStride> known_{};
};

template <std::size_t kStride, typename Good>
RecordRuns<kStride, Good> MakeRecordRuns(std::span<const std::uint8_t> bytes, std::size_t count,
                                         Good good) {
  return RecordRuns<kStride, Good>(bytes, count, good);
}

// The first of the offsets `known` into `bytes` where `fits(bytes, at)`
// holds: how a table is looked for where the releases keep it.
template <typename Fits>
std::optional<std::uint64_t> FirstPlaceWhere(std::span<const std::uint8_t> bytes,
                                             std::span<const std::uint64_t> known, Fits fits) {
  for (std::uint64_t at : known) {
    if (at < bytes.size() && fits(bytes, static_cast<std::size_t>(at))) return at;
  }
  return std::nullopt;
}

// The one place a search finds a table: none when it finds none or more
// than one, since a table that fits twice cannot be told from its double.
class OnlyPlace {
 public:
  void Add(std::uint64_t at) {
    if (++count_ == 1) at_ = at;
  }
  // Once true, further places change nothing: a search may stop.
  bool Twice() const { return count_ > 1; }
  bool None() const { return count_ == 0; }
  std::optional<std::uint64_t> Get() const {
    return count_ == 1 ? std::optional<std::uint64_t>(at_) : std::nullopt;
  }

 private:
  std::uint64_t at_ = 0;
  std::size_t count_ = 0;
};

// The only table in `window` where `fits` holds, of `count` records of
// kStride bytes from `lead` bytes into it: looked at only where the high
// bytes of bank addresses stand at each of `highs` past its first record,
// and where every record passes `good`. None when more than `most` places
// come to be tried.
template <std::size_t kStride, std::size_t N, typename Good, typename Fits>
std::optional<std::uint64_t> OnlyTableWhere(SearchWindow& window, const std::size_t (&highs)[N],
                                            std::size_t lead, std::size_t count, std::size_t most,
                                            Good good, Fits fits) {
  OnlyPlace found;
  Tries tries(most);
  auto runs = MakeRecordRuns<kStride>(window.Bytes(), count, good);
  ForEachPlaceWhere(window.Bits(0x40, 0x7F), kBankSize + lead, highs, [&](std::size_t at) {
    if (!runs.At(at)) return true;
    if (!tries.TakeTable()) return false;
    if (fits(at - lead)) found.Add(at - lead);
    return !found.Twice();
  });
  if (tries.gave_up()) return std::nullopt;
  return found.Get();
}

}  // namespace tavirn

#endif  // TAVIRN_GAME_SEARCH_TABLE_SEARCH_H_
