// Finding the evolution table of Gold, Silver and Crystal's kind that the
// rival's change follows: where the English releases keep it, else by its
// shape over the image.
//
// A place fits where its pointers all lie in its bank, each to an entry that
// parses, readable or not, and the entries the change needs read: along the
// line from each ball's creature to the one the rival has in that battle,
// and his creature's own. Other tables have that shape too (hacks keep
// moves to relearn so), so where more than one place fits, his own parties
// decide: a place is confirmed when each party's creature lies on its
// ball's line by the first-listed evolutions, evolved by level at levels no
// higher than the party's. One is taken only when exactly one fits or
// exactly one is confirmed.

#ifndef TAVIRN_GAME_RIVAL_EVOLUTION_SEARCH_H_
#define TAVIRN_GAME_RIVAL_EVOLUTION_SEARCH_H_

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "game/evolutions/evolutions.h"
#include "game/search/byte_scan.h"
#include "image/held_bytes.h"
#include "image/image_file.h"
#include "image/search_window.h"

namespace tavirn {

// One of the rival's parties, as the table must bear it out.
struct RivalLine {
  Species ball = 0;      // The creature in the ball his starter comes from.
  Species creature = 0;  // The one he has in this battle.
  std::uint8_t level = 0;
};

struct FoundEvolutions {
  std::optional<EvolutionTable> table;  // None when not found.
  bool searched = false;                // Found elsewhere than where the English releases keep it.
  std::vector<HeldBytes> held;          // Its pointers and its entries, as read.
  // Where the table is there but a line the change needs holds an
  // evolution of a kind Tavirn does not know: the species of that entry.
  Species unreadable = 0;
};

// `eight_addresses` gives the places where eight bank addresses stand in a
// row, which the class table's search shares; `species_count` is the
// species the image holds, tried where the releases' 251 do not fit.
FoundEvolutions FindEvolutions(const ImageFile& image, SearchWindow& window,
                               const std::vector<RivalLine>& lines,
                               const std::function<const MatchingPlaces&()>& eight_addresses,
                               Species species_count);

}  // namespace tavirn

#endif  // TAVIRN_GAME_RIVAL_EVOLUTION_SEARCH_H_
