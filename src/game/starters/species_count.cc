#include "game/starters/species_count.h"

#include <array>

#include "game/facts/species.h"
#include "game/facts/tables.h"
#include "game/names/name_table.h"
#include "game/pictures/base_stats.h"
#include "game/rival/evolutions.h"
#include "image/cartridge_header.h"

namespace tavirn {

namespace {

// True when `image` holds `length` bytes at `offset`, read into `bytes`.
template <std::size_t kLength>
bool ReadIfThere(const ImageFile& image, std::uint64_t offset,
                 std::array<std::uint8_t, kLength>& bytes) {
  if (offset > image.size() || kLength > image.size() - offset) return false;
  image.ReadAt(offset, bytes);
  return true;
}

}  // namespace

Species CountSpecies(const ImageFile& image, SearchWindow& window, Engine engine) {
  constexpr Species kAdded = kMostByteSpecies;
  bool searched = false;
  const std::optional<BaseStatsTable> base_stats = FindBaseStats(image, window, engine, searched);
  std::array<std::uint8_t, kBaseSize + 1> entry{};
  if (!base_stats ||
      !ReadIfThere(image, base_stats->offset + (kAdded - 1u) * base_stats->entry, entry) ||
      entry[0] != kAdded || !IsPictureSize(entry[kBaseSize])) {
    return kSpeciesCount;
  }
  const std::optional<NameTable> names = FindNameTable(image, window, ReadCartridgeHeader(image));
  if (!names || !NameOf(image, *names, kAdded)) return kSpeciesCount;
  return kAdded;
}

}  // namespace tavirn
