// How each species evolves and which moves it learns as it grows: the
// game's table of one pointer a species, into its own bank, to the species'
// evolutions and level-up moves. Parsed strictly, since a table found by its
// shape may be something else: every entry must end inside the bank and
// name only species 1 to 251. Polished Crystal's entries give every species
// its form byte, end in 0xFF, and come one for each of its 337 species and
// forms.

#ifndef TAVIRN_GAME_EVOLUTIONS_H_
#define TAVIRN_GAME_EVOLUTIONS_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/banked_pointers.h"
#include "game/release_facts.h"

namespace tavirn {

// True for the numbers of species, 1 to 251.
inline bool IsSpecies(std::uint8_t species) { return species >= 1 && species <= kSpeciesCount; }

struct LevelMove {
  std::uint8_t level = 0;
  std::uint8_t move = 0;
};

struct EvolutionEntry {
  std::vector<Species> evolves_into;  // In the order listed.
  std::vector<LevelMove> moves;       // In the order listed.
  std::size_t length = 0;             // Bytes, both closing 00s included.
  std::uint8_t first_level = 0;       // Of the first listed, when by level; else 0.
};

// The entry at `bytes[at]` of `bank`: evolutions up to a 00, each `01 level
// species`, `02 item species`, `03 item species`, `04 time species` or
// `05 level comparison species`; then (level, move) pairs up to a 00.
// Nothing when it runs past the bank, has another kind of evolution, or
// names a species outside 1 to 251.
std::optional<EvolutionEntry> ParseEvolutionEntry(const Bank& bank, std::size_t at);

// Whether the entries at places of one bank parse, as ParseEvolutionEntry
// parses them, with each byte of the bank looked at once however many
// entries start at it or run through it: a search asks this of every
// address of every table it tries. Banks must come in rising order.
class EvolutionEntryCheck {
 public:
  bool Parses(const Bank& bank, std::size_t at);

 private:
  enum Known : std::uint8_t { kUnknown, kParses, kFails };
  // What is known of the evolutions listed from a byte on, and of the moves.
  bool Evolutions(std::span<const std::uint8_t> bytes, std::size_t at);
  bool Moves(std::span<const std::uint8_t> bytes, std::size_t at);
  template <typename StepAt, typename Closing>
  bool Walk(std::vector<Known>& known, std::vector<std::size_t>& path, std::size_t at,
            StepAt step_at, Closing closing);

  std::uint64_t bank_ = ~std::uint64_t{0};
  std::vector<Known> evolutions_;
  std::vector<Known> moves_;
  std::vector<std::size_t> evolution_path_;
  std::vector<std::size_t> move_path_;
};

struct EvolutionTable {
  std::uint64_t offset = 0;             // File offset of the pointer table.
  std::vector<EvolutionEntry> entries;  // Species 1 first.
  // File offsets of the first byte of any entry and one past the last.
  std::uint64_t entries_from = 0;
  std::uint64_t entries_to = 0;
  // The species its entries are of: 1 to 251, or Polished Crystal's.
  bool polished = false;

  const SpeciesNumbers& numbers() const { return polished ? kPolishedSpecies : kByteSpecies; }
  // True for a species the table has an entry for.
  bool Has(Species species) const { return numbers().IsCreature(species); }
  Species Last() const { return numbers().last_creature; }
  // `species` must be one the table has.
  const EvolutionEntry& Of(Species species) const { return entries[species - 1u]; }
};

// Polished Crystal's entry at `bytes[at]` of `bank`: evolutions up to an
// 0xFF, each a kind byte, its parameters, and the species with its form
// byte; then (level, move) pairs up to an 0xFF. Nothing when it runs past
// the bank, has another kind of evolution, or names no species of the hack.
std::optional<EvolutionEntry> ParsePolishedEvolutionEntry(const Bank& bank, std::size_t at);

// Polished Crystal's table of 337 pointers at `bytes[at]` of `bank`, every
// one inside the bank to an entry that parses.
std::optional<EvolutionTable> ParsePolishedEvolutionTable(const Bank& bank, std::size_t at);
inline constexpr std::size_t kPolishedEvolutionEntries = 337;

// The table at `bytes[at]` of `bank`, when all 251 pointers lie inside the
// bank and every entry parses.
std::optional<EvolutionTable> ParseEvolutionTable(const Bank& bank, std::size_t at);

// `species` (one the table has) after `steps` evolutions, each into the
// first species its entry lists, stopping at one that does not evolve.
Species EvolveBy(const EvolutionTable& table, Species species, int steps);

// 1 for a species that evolves from none, and one more for each evolution
// back to the start of its line, following the first evolution each
// species lists: 3 for Typhlosion. A species two list first counts from
// the lower numbered one; a line that leads back into itself ends where
// it would.
int StageInLine(const EvolutionTable& table, Species species);

// 1 for `species` itself, and one more for each evolution from `from` to
// it, following the first evolution each species lists: 2 for Quilava from
// Cyndaquil. Where `species` cannot be reached from `from` that way, its
// StageInLine.
int StageFrom(const EvolutionTable& table, Species from, Species species);

// 1 for `species`, and one more for each first-listed evolution by level
// that a creature of `level` has reached: 2 for Cyndaquil at 32, 3 at 36.
int StageAtLevel(const EvolutionTable& table, Species species, std::uint8_t level);

// The four moves (00 for none) the game gives a creature of `entry` at
// `level` when its party does not set them: each level-up move up to that
// level in turn, skipped when already known, else into the first empty
// place, else pushing out the oldest.
std::array<std::uint8_t, 4> MovesAtLevel(const EvolutionEntry& entry, std::uint8_t level);

}  // namespace tavirn

#endif  // TAVIRN_GAME_EVOLUTIONS_H_
