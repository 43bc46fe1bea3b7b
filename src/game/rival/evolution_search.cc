#include "game/rival/evolution_search.h"

#include "game/facts/english_places.h"
#include "game/facts/species.h"
#include "game/search/banked_pointers.h"
#include "game/search/search_work.h"
#include "game/search/table_search.h"

namespace tavirn {

namespace {

// What a table's entries say of the rival's lines.
struct LinesJudged {
  // The first entry on a line the change needs that Tavirn cannot read.
  Species unreadable = 0;
  // Parties whose creature lies on its ball's line, and those whose does not.
  std::size_t bearing = 0;
  std::size_t against = 0;
  // Of those on their lines, the parties whose creature has evolved by
  // level at a level higher than the party's own: the English releases'
  // rival has a Croconaw of 16 where Totodile evolves at 18, so this only
  // tells apart tables that both bear him out.
  std::size_t below_level = 0;

  bool Confirmed() const { return unreadable == 0 && bearing > 0 && against == 0; }
  // The table there but for a line it cannot read: every other line bears
  // it out. What else fits so (tables of moves, say) is no such table.
  bool ThereButUnreadable() const { return unreadable != 0 && bearing > 0 && against == 0; }
};

// `first_of` gives what a walk needs of a species' entry, or nothing for a
// number the table has none for.
template <typename FirstOf>
LinesJudged JudgeLines(FirstOf&& first_of, Species last, const std::vector<RivalLine>& lines) {
  LinesJudged judged;
  for (const RivalLine& line : lines) {
    // A ball of no creature bears nothing out.
    if (!first_of(line.ball)) continue;
    const LineWalk walk = WalkLine(first_of, last, line.ball, line.creature);
    Species unreadable = walk.unreadable;
    if (unreadable == 0 && !walk.reached) {
      const std::optional<FirstEvolution> own = first_of(line.creature);
      if (own && !own->readable) unreadable = line.creature;
    }
    if (unreadable != 0) {
      if (judged.unreadable == 0) judged.unreadable = unreadable;
    } else if (walk.reached) {
      ++judged.bearing;
      if (walk.highest_level > line.level) ++judged.below_level;
    } else {
      ++judged.against;
    }
  }
  return judged;
}

LinesJudged JudgeLines(const EvolutionTable& table, const std::vector<RivalLine>& lines) {
  return JudgeLines(
      [&](Species species) -> std::optional<FirstEvolution> {
        if (!table.Has(species)) return std::nullopt;
        return FirstOf(table.Of(species));
      },
      table.Last(), lines);
}

// The entries of a table at a place a search tries, as far as a walk
// along a line needs them, from what the search's check has learnt of each
// byte: a search judges many places by a few entries each.
class EntriesAt {
 public:
  EntriesAt(EvolutionEntryCheck& check, const Bank& bank, std::size_t at, Species count)
      : check_(check), bank_(bank), at_(at), count_(count) {}

  std::optional<FirstEvolution> operator()(Species species) {
    if (species < 1 || species > count_) return std::nullopt;
    ++ThisThreadsSearchWork().records;
    const std::optional<std::size_t> entry =
        bank_.At(WordAt(bank_.bytes, at_ + 2 * (species - 1u)));
    if (!entry) return std::nullopt;
    const EvolutionEntryCheck::Result result = check_.Check(bank_, *entry);
    if (result == EvolutionEntryCheck::Result::kFails) return std::nullopt;
    return FirstEvolutionAt(bank_, *entry, result == EvolutionEntryCheck::Result::kReadable);
  }

 private:
  EvolutionEntryCheck& check_;
  Bank bank_;
  std::size_t at_;
  Species count_;
};

// What a save relies on of `table`, read from `bank`: its pointers and its
// entries.
std::vector<HeldBytes> HeldOf(const Bank& bank, const EvolutionTable& table) {
  const std::uint64_t from = bank.FileOffset(0);
  return {HoldBytesOf(bank.bytes, from, table.offset, table.PointersEnd()),
          HoldBytesOf(bank.bytes, from, table.entries_from, table.entries_to)};
}

// The table of `count` species at the first place the English releases
// keep one where it fits; nothing where it fits at neither.
std::optional<FoundEvolutions> AtEnglishPlaces(const ImageFile& image,
                                               const std::vector<RivalLine>& lines, Species count) {
  std::optional<FoundEvolutions> found;
  // Both places lie in one bank: of it, only what a parse of each reads.
  EvolutionBankReader reader(image, kGoldSilverPlaces.evolutions);
  for (std::uint64_t known : {kGoldSilverPlaces.evolutions, kCrystalPlaces.evolutions}) {
    std::optional<EvolutionTable> table = reader.Table(known, count);
    if (!table) continue;
    found.emplace();
    // The table is there: a line it cannot read is no reason to look on.
    found->unreadable = JudgeLines(*table, lines).unreadable;
    if (found->unreadable == 0) {
      found->held = HeldOf(reader.bank(), *table);
      found->table = std::move(table);
    }
    break;
  }
  return found;
}

// The most places a search tries, and the most it judges by the rival's
// lines: far more than any game's bytes offer (a table, another of its
// shape, one read a pointer or two off), and few enough that bytes made to
// look like tables everywhere cost little. A search that runs out takes no
// table.
constexpr std::size_t kMostTried = 4096 * 16;
constexpr std::size_t kMostJudged = 4096;

struct Searched {
  std::optional<std::uint64_t> place;
  Species unreadable = 0;
};

// The one place of `candidates`, each a place that fits and what its
// lines say: the only one, else the only one the rival's parties confirm,
// else of those the one where the fewest of his creatures have evolved
// below their evolutions' levels, where only one has that fewest.
std::optional<std::uint64_t> Decide(
    const std::vector<std::pair<std::uint64_t, LinesJudged>>& candidates) {
  if (candidates.size() == 1) return candidates.front().first;
  std::optional<std::size_t> fewest;
  OnlyPlace best;
  for (const auto& [at, judged] : candidates) {
    if (!judged.Confirmed()) continue;
    if (!fewest || judged.below_level < *fewest) {
      fewest = judged.below_level;
      best = OnlyPlace();
    }
    if (judged.below_level == *fewest) best.Add(at);
  }
  return best.Get();
}

Searched Search(std::span<const std::uint8_t> window, const MatchingPlaces& eight_addresses,
                const std::vector<RivalLine>& lines, Species count) {
  Searched searched;
  EvolutionEntryCheck entries(count);
  auto runs = MakeRecordRuns<2>(window, count, [&](std::size_t offset) {
    const Bank bank = BankOf(window, offset);
    const std::optional<std::size_t> entry = bank.At(WordAt(window, offset));
    return entry && entries.Parses(bank, *entry);
  });
  std::vector<std::pair<std::uint64_t, LinesJudged>> fits;
  Tries tries(kMostTried);
  Tries judged_places(kMostJudged);
  eight_addresses.ForEach([&](std::size_t offset) {
    // The whole table in one bank.
    if (offset % kBankSize + 2 * std::size_t{count} > kBankSize) return true;
    if (!tries.TakeTable()) return false;
    if (!runs.At(offset)) return true;
    if (!judged_places.Take()) return false;
    const Bank bank = BankOf(window, offset);
    const auto at = static_cast<std::size_t>(offset % kBankSize);
    const LinesJudged judged = JudgeLines(EntriesAt(entries, bank, at, count), count, lines);
    if (judged.unreadable != 0) {
      if (judged.ThereButUnreadable() && searched.unreadable == 0) {
        searched.unreadable = judged.unreadable;
      }
      return true;
    }
    fits.push_back({offset, judged});
    return true;
  });
  if (tries.gave_up() || judged_places.gave_up()) return {};
  if (fits.empty()) return searched;
  return {Decide(fits), 0};
}

}  // namespace

FoundEvolutions FindEvolutions(const ImageFile& image, SearchWindow& window,
                               const std::vector<RivalLine>& lines,
                               const std::function<const MatchingPlaces&()>& eight_addresses,
                               Species species_count) {
  if (std::optional<FoundEvolutions> found = AtEnglishPlaces(image, lines, kSpeciesCount)) {
    return *found;
  }
  // More species than the releases' only where the image holds them.
  const Species count = species_count;
  if (count != kSpeciesCount) {
    if (std::optional<FoundEvolutions> found = AtEnglishPlaces(image, lines, count)) return *found;
  }
  FoundEvolutions found;
  found.searched = true;
  for (const Species tried : {count, Species{kSpeciesCount}}) {
    const Searched searched = Search(window.Bytes(), eight_addresses(), lines, tried);
    if (searched.place) {
      const Bank bank = BankOf(window.Bytes(), *searched.place);
      found.table =
          ParseEvolutionTable(bank, static_cast<std::size_t>(*searched.place % kBankSize), tried);
      if (found.table) found.held = HeldOf(bank, *found.table);
      found.unreadable = 0;
      return found;
    }
    if (found.unreadable == 0) found.unreadable = searched.unreadable;
    if (tried == kSpeciesCount) break;
  }
  return found;
}

}  // namespace tavirn
