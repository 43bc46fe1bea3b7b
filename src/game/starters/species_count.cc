/*
 * Settles on the higher of two counts only when two separate tables bear it out. The base stats
 * are asked first, so the name table is looked for only when they already hold a fitting record.
 */
#include "game/starters/species_count.h"

#include <array>

#include "game/evolutions/evolutions.h"
#include "game/facts/species.h"
#include "game/facts/tables.h"
#include "game/names/name_table.h"
#include "game/pictures/base_stats.h"
#include "image/cartridge_header.h"

namespace tavirn {

Species CountSpecies(const ImageFile& image, SearchWindow& window, const FoundBaseStats& found) {
  constexpr Species kAdded = kMostByteSpecies;
  const std::optional<BaseStatsTable>& base_stats = found.table;
  // Records are numbered from 1, so number n lies n - 1 entries in; one byte past kBaseSize is
  // read because the picture size tested below stands there.
  const std::optional<std::vector<std::uint8_t>> entry =
      base_stats
          ? image.ReadIfHeld(base_stats->offset + (kAdded - 1u) * base_stats->entry, kBaseSize + 1)
          : std::nullopt;
  if (!entry || (*entry)[0] != kAdded || !IsPictureSize((*entry)[kBaseSize])) {
    return kSpeciesCount;
  }
  const std::optional<NameTable> names = FindNameTable(image, window, ReadCartridgeHeader(image));
  if (!names || !NameOf(image, *names, kAdded)) return kSpeciesCount;
  return kAdded;
}

}  // namespace tavirn
