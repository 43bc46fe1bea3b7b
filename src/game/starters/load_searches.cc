/*
 * Gathers the byte pairs that later searches start from and hands them to the search window,
 * together with a range of high bytes.
 */
#include "game/starters/load_searches.h"

#include <vector>

#include "game/facts/headers.h"
#include "game/names/item_names.h"
#include "game/pictures/base_stats.h"
#include "game/pictures/picture_tables.h"
#include "game/search/banked_pointers.h"
#include "game/starters/starter_places.h"

namespace tavirn {

void PrepareLoadSearches(SearchWindow& window, const CartridgeHeader& header) {
  const bool polished = IsPolishedCrystal(header);
  std::vector<BytePair> starts{ScriptOpening(polished), kBaseStatsOpening};
  if (!polished) {
    starts.push_back(ItemNamesOpening(IsJapaneseGoldOrSilver(header)));
    starts.push_back(kBulbasaurColoursPair);
  }
  window.ExpectPairs(starts);
  // Addresses in a switchable bank run from 0x4000 to 0x7FFF, so their high bytes span 0x40 to
  // 0x7F.
  window.ExpectBits(kFirstBankHigh, kLastBankHigh);
}

}  // namespace tavirn
