// Where Polished Crystal 3.2 keeps the rival's team: its table of three-byte
// pointers to each trainer class's group, the groups of the rival's three
// classes and of Lyra's (whose first three parties are her battle in the
// lab), and its evolution table of 337 pointers. Found where the 3.2
// releases keep the tables, else by their shape, and only where exactly one
// place fits.

#ifndef TAVIRN_GAME_RIVAL_POLISHED_RIVAL_H_
#define TAVIRN_GAME_RIVAL_POLISHED_RIVAL_H_

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/evolutions/evolutions.h"
#include "game/rival/rival_team.h"
#include "image/held_bytes.h"
#include "image/search_window.h"

namespace tavirn {

struct PolishedRivalTables {
  std::uint64_t groups = 0;      // File offset of the group pointer table.
  std::uint64_t evolutions = 0;  // Of the evolution table.
  bool searched = false;
  std::array<RivalParty, kRivalParties> parties{};  // His three classes' in order.
  std::vector<RivalParty> lyra;                     // Her lab parties.
  std::vector<HeldBytes> held;  // The pointers, the parties and the evolutions, as read.
  EvolutionTable evolution_table;
};

// The tables in the image `window` holds whole.
std::optional<PolishedRivalTables> FindPolishedRivalTables(SearchWindow& window);

}  // namespace tavirn

#endif  // TAVIRN_GAME_RIVAL_POLISHED_RIVAL_H_
