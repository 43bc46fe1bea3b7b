// How each species evolves and which moves it learns as it grows: the
// game's table of one pointer a species, into its own bank, to the species'
// evolutions and level-up moves. Parsed strictly, since a table found by its
// shape may be something else: every entry must end inside the bank and
// name only the table's species, 1 to 251 in the releases, 1 to 252 where
// a hack adds one. An entry that lists a kind of evolution Tavirn does not
// know, as hacks add them, is unreadable, but the table still fits: which
// entries a change needs decides. Polished Crystal's entries give every
// species its form byte, end in 0xFF, and come one for each of its 337
// species and forms.

#ifndef TAVIRN_GAME_EVOLUTIONS_EVOLUTIONS_H_
#define TAVIRN_GAME_EVOLUTIONS_EVOLUTIONS_H_

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "game/facts/species.h"
#include "game/search/banked_pointers.h"
#include "image/image_file.h"

namespace tavirn {

struct LevelMove {
  std::uint8_t level = 0;
  std::uint8_t move = 0;
};

struct EvolutionEntry {
  std::vector<Species> evolves_into;  // In the order listed.
  std::vector<LevelMove> moves;       // In the order listed.
  std::size_t length = 0;             // Bytes, both closing 00s included.
  std::uint8_t first_level = 0;       // Of the first listed, when by level; else 0.
  // False where an evolution of a kind Tavirn does not know stands before
  // the entry's end: how the species evolves and what it learns cannot be
  // told, so both lists are empty and `length` ends at that kind's byte.
  bool readable = true;
};

// The entry at `bytes[at]` of `bank`: evolutions up to a 00, each `01 level
// species`, `02 item species`, `03 item species`, `04 time species`,
// `05 level comparison species` or, as a hack adds, `07 move species`;
// then (level, move) pairs up to a 00. Unreadable at an evolution of any
// other kind. Nothing when it runs past the bank or names a species
// outside 1 to `last`.
std::optional<EvolutionEntry> ParseEvolutionEntry(const Bank& bank, std::size_t at,
                                                  Species last = kSpeciesCount);

// Whether the entries at places of one bank parse, and can be read, as
// ParseEvolutionEntry parses them, with each byte of the bank looked at
// once however many entries start at it or run through it: a search asks
// this of every address of every table it tries. Banks must come in rising
// order.
class EvolutionEntryCheck {
 public:
  explicit EvolutionEntryCheck(Species last = kSpeciesCount) : last_(last) {}
  enum class Result { kFails, kReadable, kUnreadable };
  Result Check(const Bank& bank, std::size_t at);
  bool Parses(const Bank& bank, std::size_t at) { return Check(bank, at) != Result::kFails; }

 private:
  enum Known : std::uint8_t { kUnknown, kParses, kFails, kUnreadable };
  // What is known of the evolutions listed from a byte on, and of the moves.
  Known Evolutions(std::span<const std::uint8_t> bytes, std::size_t at);
  bool Moves(std::span<const std::uint8_t> bytes, std::size_t at);
  template <typename StepAt, typename Closing>
  Known Walk(std::vector<Known>& known, std::vector<std::size_t>& path, std::size_t at,
             StepAt step_at, Closing closing);

  Species last_;
  std::uint64_t bank_ = ~std::uint64_t{0};
  std::vector<Known> evolutions_;
  std::vector<Known> moves_;
  std::vector<std::size_t> evolution_path_;
  std::vector<std::size_t> move_path_;
};

// What a walk along a line needs of an entry: whether it can be read, the
// first evolution it lists (0 where none), and that one's level where it
// is by level.
struct FirstEvolution {
  bool readable = true;
  Species into = 0;
  std::uint8_t level = 0;
};
FirstEvolution FirstOf(const EvolutionEntry& entry);
// The same of the entry at `bytes[at]` of `bank`, which must parse and be
// readable as `readable` says.
FirstEvolution FirstEvolutionAt(const Bank& bank, std::size_t at, bool readable);

struct EvolutionTable {
  std::uint64_t offset = 0;             // File offset of the pointer table.
  std::vector<EvolutionEntry> entries;  // Species 1 first.
  // File offsets of the first byte of any entry and one past the last.
  std::uint64_t entries_from = 0;
  std::uint64_t entries_to = 0;
  // The species its entries are of: 1 to 251 or 252, or Polished Crystal's.
  SpeciesNumbers numbers = kByteSpecies;

  // True for a species the table has an entry for.
  bool Has(Species species) const { return numbers.IsCreature(species); }
  // True for one whose entry Tavirn can read.
  bool Readable(Species species) const { return Has(species) && Of(species).readable; }
  Species Last() const { return numbers.last_creature; }
  // `species` must be one the table has.
  const EvolutionEntry& Of(Species species) const { return entries[species - 1u]; }
  // One past the last pointer.
  std::uint64_t PointersEnd() const { return offset + 2 * std::uint64_t{entries.size()}; }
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

// The table of `count` species at `bytes[at]` of `bank`, when all its
// pointers lie inside the bank and every entry parses, readable or not.
std::optional<EvolutionTable> ParseEvolutionTable(const Bank& bank, std::size_t at,
                                                  Species count = kSpeciesCount);

// Reads of the bank of an image that holds evolution tables only what
// parsing a table there needs: its pointers, and the entries from the
// lowest they point to on, as far as the entries turn out to reach. A
// table it gives is the one ParseEvolutionTable gives from the whole bank.
// Bytes read once are not read again, for a second table of the same bank.
class EvolutionBankReader {
 public:
  // The bank holding file offset `place`.
  EvolutionBankReader(const ImageFile& image, std::uint64_t place);

  EvolutionBankReader(const EvolutionBankReader&) = delete;
  EvolutionBankReader& operator=(const EvolutionBankReader&) = delete;

  // The table of `count` species at file offset `table` of this bank, or
  // nothing where it does not parse.
  std::optional<EvolutionTable> Table(std::uint64_t table, Species count = kSpeciesCount);

  // The bank, cut short where the file ends; the bytes not read are zero.
  Bank bank() const { return bank_.bank(); }

 private:
  PartialBank bank_;
};

// The way along the first-listed evolutions from `from`, as far as `to` or
// the end of the line, through entries `first_of` gives: the
// FirstEvolution of a species' entry, or nothing for a number the table
// has none for.
struct LineWalk {
  bool reached = false;  // `to` lies on the line, its own entry readable.
  int stage = 1;         // Where reached, `to`'s: 1 for `from` itself.
  // The highest level of an evolution by level on the way to `to`.
  std::uint8_t highest_level = 0;
  // The first entry on the way whose evolutions Tavirn cannot read, `to`'s
  // included; 0 for none.
  Species unreadable = 0;
};
template <typename FirstOf>
LineWalk WalkLine(FirstOf&& first_of, Species last, Species from, Species to) {
  LineWalk walk;
  Species at = from;
  // A line is never longer than the species are many.
  for (Species step = 0; step <= last; ++step) {
    const std::optional<FirstEvolution> entry = first_of(at);
    if (!entry) break;
    if (!entry->readable) {
      walk.unreadable = at;
      break;
    }
    if (at == to) {
      walk.reached = true;
      break;
    }
    if (entry->into == 0) break;
    walk.highest_level = std::max(walk.highest_level, entry->level);
    at = entry->into;
    ++walk.stage;
  }
  if (!walk.reached) walk.stage = 1;
  return walk;
}

// WalkLine through the entries of `table`.
LineWalk WalkLine(const EvolutionTable& table, Species from, Species to);

// The first species from `from` on, along `steps` first-listed evolutions,
// the last one included, whose entry Tavirn cannot read; 0 where it can
// read them all.
Species FirstUnreadable(const EvolutionTable& table, Species from, int steps);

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

#endif  // TAVIRN_GAME_EVOLUTIONS_EVOLUTIONS_H_
