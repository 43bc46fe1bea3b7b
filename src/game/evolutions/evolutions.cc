#include "game/evolutions/evolutions.h"

#include <algorithm>
#include <utility>

#include "game/facts/species.h"
#include "game/search/search_work.h"

namespace tavirn {

namespace {

// Bytes each kind of evolution takes, its kind byte included; 0 for none
// Tavirn knows.
std::size_t EvolutionLength(std::uint8_t kind) {
  switch (kind) {
    case 1:  // Level.
    case 2:  // Item.
    case 3:  // Trade, with or without an item.
    case 4:  // Happiness, at a time of day.
    case 7:  // Knowing a move, as a hack adds.
      return 3;
    case 5:  // Level, comparing two stats.
      return 4;
    default:
      return 0;
  }
}

// What one step of an entry's evolutions from `at` takes: the bytes of the
// evolution there, 0 at the closing 00, kUnknownKind at an evolution of a
// kind Tavirn does not know (where the entry stops being readable), or
// nothing when it does not parse.
constexpr std::size_t kUnknownKind = ~std::size_t{0};
std::optional<std::size_t> EvolutionStep(std::span<const std::uint8_t> bytes, std::size_t at,
                                         Species last) {
  if (at >= bytes.size()) return std::nullopt;
  if (bytes[at] == 0) return 0;
  const std::size_t length = EvolutionLength(bytes[at]);
  if (length == 0) return kUnknownKind;
  const std::uint8_t into = length <= bytes.size() - at ? bytes[at + length - 1] : 0;
  if (into == 0 || into > last) return std::nullopt;
  return length;
}

// The same for a level-up move: 2, 0 at the closing 00, or nothing.
std::optional<std::size_t> MoveStep(std::span<const std::uint8_t> bytes, std::size_t at) {
  if (at >= bytes.size()) return std::nullopt;
  if (bytes[at] == 0) return 0;
  if (at + 1 >= bytes.size() || bytes[at + 1] == 0) return std::nullopt;
  return 2;
}

// Polished Crystal's: the bytes each kind takes, its kind byte and the
// species' form byte included; 0 for none.
constexpr std::uint8_t kPolishedEnd = 0xFF;
std::size_t PolishedEvolutionLength(std::uint8_t kind) {
  switch (kind) {
    case 1:  // Level.
    case 2:  // Item.
    case 3:  // Trade.
    case 5:  // Happiness.
    case 7:  // Location.
    case 8:  // Knowing a move.
    case 9:  // Critical hits.
      return 4;
    case 4:   // Holding an item, at a time of day.
    case 6:   // Level, comparing two stats.
    case 10:  // Another creature in the party.
      return 5;
    default:
      return 0;
  }
}

// The table of `count` pointers at `bytes[at]` of `bank`, every one inside
// the bank to an entry `parse` parses.
template <typename Parse>
std::optional<EvolutionTable> TableOfEntries(const Bank& bank, std::size_t at, std::size_t count,
                                             const SpeciesNumbers& numbers, Parse parse) {
  if (bank.number == 0 || at > bank.bytes.size() || bank.bytes.size() - at < 2 * count) {
    return std::nullopt;
  }
  EvolutionTable table{bank.FileOffset(at), {}};
  table.numbers = numbers;
  table.entries.reserve(count);
  std::size_t from = bank.bytes.size();
  std::size_t to = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::optional<std::size_t> entry_at = bank.At(WordAt(bank.bytes, at + 2 * i));
    if (!entry_at) return std::nullopt;
    std::optional<EvolutionEntry> entry = parse(bank, *entry_at);
    if (!entry) return std::nullopt;
    from = std::min(from, *entry_at);
    to = std::max(to, *entry_at + entry->length);
    table.entries.push_back(std::move(*entry));
  }
  table.entries_from = bank.FileOffset(from);
  table.entries_to = bank.FileOffset(to);
  return table;
}

}  // namespace

std::optional<EvolutionEntry> ParsePolishedEvolutionEntry(const Bank& bank, std::size_t at) {
  const std::span<const std::uint8_t> bytes = bank.bytes;
  const std::size_t start = at;
  EvolutionEntry entry;
  for (;;) {
    if (at >= bytes.size()) return std::nullopt;
    if (bytes[at] == kPolishedEnd) break;
    const std::size_t length = PolishedEvolutionLength(bytes[at]);
    if (length == 0 || length > bytes.size() - at) return std::nullopt;
    const Species into = kPolishedSpecies.Of(bytes[at + length - 2], bytes[at + length - 1]);
    if (!kPolishedSpecies.Takes(into) || into == kPolishedSpecies.egg) return std::nullopt;
    if (entry.evolves_into.empty() && bytes[at] == 1) entry.first_level = bytes[at + 1];
    entry.evolves_into.push_back(into);
    at += length;
  }
  ++at;
  for (;;) {
    if (at >= bytes.size()) return std::nullopt;
    if (bytes[at] == kPolishedEnd) break;
    if (at + 1 >= bytes.size() || bytes[at + 1] == 0) return std::nullopt;
    entry.moves.push_back({bytes[at], bytes[at + 1]});
    at += 2;
  }
  entry.length = at + 1 - start;
  return entry;
}

std::optional<EvolutionTable> ParsePolishedEvolutionTable(const Bank& bank, std::size_t at) {
  return TableOfEntries(bank, at, kPolishedEvolutionEntries, kPolishedSpecies,
                        ParsePolishedEvolutionEntry);
}

std::optional<EvolutionEntry> ParseEvolutionEntry(const Bank& bank, std::size_t at, Species last) {
  const std::span<const std::uint8_t> bytes = bank.bytes;
  const std::size_t start = at;
  EvolutionEntry entry;
  for (;;) {
    const std::optional<std::size_t> length = EvolutionStep(bytes, at, last);
    if (!length) return std::nullopt;
    if (*length == kUnknownKind) {
      return EvolutionEntry{{}, {}, at + 1 - start, 0, false};
    }
    if (*length == 0) break;
    if (entry.evolves_into.empty() && (bytes[at] == 1 || bytes[at] == 5)) {
      entry.first_level = bytes[at + 1];
    }
    entry.evolves_into.push_back(bytes[at + *length - 1]);
    at += *length;
  }
  ++at;
  for (;;) {
    const std::optional<std::size_t> length = MoveStep(bytes, at);
    if (!length) return std::nullopt;
    if (*length == 0) break;
    entry.moves.push_back({bytes[at], bytes[at + 1]});
    at += 2;
  }
  entry.length = at + 1 - start;
  return entry;
}

EvolutionEntryCheck::Result EvolutionEntryCheck::Check(const Bank& bank, std::size_t at) {
  if (bank.number != bank_) {
    bank_ = bank.number;
    evolutions_.assign(bank.bytes.size() + 1, kUnknown);
    moves_.assign(bank.bytes.size() + 1, kUnknown);
  }
  switch (Evolutions(bank.bytes, at)) {
    case kParses:
      return Result::kReadable;
    case kUnreadable:
      return Result::kUnreadable;
    default:
      return Result::kFails;
  }
}

// Walks from `at` by `step` to a byte whose answer is known, or whose step
// decides one (`closing` judges the closing 00), then gives every byte
// walked through that answer.
template <typename StepAt, typename Closing>
EvolutionEntryCheck::Known EvolutionEntryCheck::Walk(std::vector<Known>& known,
                                                     std::vector<std::size_t>& path, std::size_t at,
                                                     StepAt step_at, Closing closing) {
  path.clear();
  Known answer = kUnknown;
  for (;;) {
    if (at < known.size() && known[at] != kUnknown) {
      answer = known[at];
      break;
    }
    const std::optional<std::size_t> step = step_at(at);
    if (!step) {
      answer = kFails;
      break;
    }
    // An evolution of a kind Tavirn does not know ends what it can read.
    if (*step == kUnknownKind) {
      answer = kUnreadable;
      break;
    }
    if (*step == 0) {
      answer = closing(at) ? kParses : kFails;
      break;
    }
    path.push_back(at);
    ++ThisThreadsSearchWork().records;
    at += *step;
  }
  if (at < known.size()) known[at] = answer;
  for (std::size_t walked : path) known[walked] = answer;
  return answer;
}

bool EvolutionEntryCheck::Moves(std::span<const std::uint8_t> bytes, std::size_t at) {
  return Walk(
             moves_, move_path_, at, [&](std::size_t p) { return MoveStep(bytes, p); },
             [](std::size_t) { return true; }) == kParses;
}

EvolutionEntryCheck::Known EvolutionEntryCheck::Evolutions(std::span<const std::uint8_t> bytes,
                                                           std::size_t at) {
  return Walk(
      evolutions_, evolution_path_, at,
      [&](std::size_t p) { return EvolutionStep(bytes, p, last_); },
      [&](std::size_t p) { return Moves(bytes, p + 1); });
}

FirstEvolution FirstOf(const EvolutionEntry& entry) {
  if (!entry.readable) return {false, 0, 0};
  if (entry.evolves_into.empty()) return {};
  return {true, entry.evolves_into.front(), entry.first_level};
}

FirstEvolution FirstEvolutionAt(const Bank& bank, std::size_t at, bool readable) {
  if (!readable) return {false, 0, 0};
  const std::uint8_t kind = bank.bytes[at];
  if (kind == 0) return {};
  const std::size_t length = EvolutionLength(kind);
  const bool by_level = kind == 1 || kind == 5;
  return {true, bank.bytes[at + length - 1], by_level ? bank.bytes[at + 1] : std::uint8_t{0}};
}

std::optional<EvolutionTable> ParseEvolutionTable(const Bank& bank, std::size_t at, Species count) {
  SpeciesNumbers numbers = kByteSpecies;
  numbers.last_creature = count;
  return TableOfEntries(bank, at, count, numbers, [count](const Bank& b, std::size_t p) {
    return ParseEvolutionEntry(b, p, count);
  });
}

EvolutionBankReader::EvolutionBankReader(const ImageFile& image, std::uint64_t place)
    : bank_(image, BankedAddress::Of(place).bank) {}

std::optional<EvolutionTable> EvolutionBankReader::Table(std::uint64_t table, Species count) {
  const BankedAddress place = BankedAddress::Of(table);
  const std::size_t at = place.InBank();
  const Bank whole = bank();
  const std::size_t size = whole.bytes.size();
  if (place.bank != whole.number || whole.number == 0 || at > size ||
      size - at < 2 * std::size_t{count}) {
    return std::nullopt;
  }
  bank_.Read(at, at + 2 * std::size_t{count});
  // A pointer out of the bank fails the table before any entry is read.
  std::size_t lowest = size;
  std::size_t highest = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::optional<std::size_t> entry = whole.At(WordAt(whole.bytes, at + 2 * i));
    if (!entry) return std::nullopt;
    lowest = std::min(lowest, *entry);
    highest = std::max(highest, *entry);
  }
  // Entries are short: a little past the last one's start holds it, and
  // an entry that runs past what was read has the reach doubled until it
  // ends or the bank does. One that parses so parses alike from the whole
  // bank, where only its own bytes count.
  constexpr std::size_t kFirstReach = 256;
  std::size_t reach = std::min(size, highest + kFirstReach);
  bank_.Read(lowest, reach);
  SpeciesNumbers numbers = kByteSpecies;
  numbers.last_creature = count;
  return TableOfEntries(whole, at, count, numbers, [&](const Bank&, std::size_t entry) {
    for (;;) {
      const Bank read{whole.number, whole.bytes.first(reach)};
      if (std::optional<EvolutionEntry> parsed = ParseEvolutionEntry(read, entry, count)) {
        return parsed;
      }
      if (reach == size) return std::optional<EvolutionEntry>();
      const std::size_t further = std::min(size, reach + (reach - lowest));
      bank_.Read(reach, further);
      reach = further;
    }
  });
}

LineWalk WalkLine(const EvolutionTable& table, Species from, Species to) {
  return WalkLine(
      [&](Species species) -> std::optional<FirstEvolution> {
        if (!table.Has(species)) return std::nullopt;
        return FirstOf(table.Of(species));
      },
      table.Last(), from, to);
}

Species FirstUnreadable(const EvolutionTable& table, Species from, int steps) {
  Species at = from;
  for (int step = 0; step <= steps && table.Has(at); ++step) {
    const EvolutionEntry& entry = table.Of(at);
    if (!entry.readable) return at;
    if (entry.evolves_into.empty()) break;
    at = entry.evolves_into.front();
  }
  return 0;
}

Species EvolveBy(const EvolutionTable& table, Species species, int steps) {
  for (int i = 0; i < steps && table.Has(species); ++i) {
    const std::vector<Species>& next = table.Of(species).evolves_into;
    if (next.empty()) break;
    species = next.front();
  }
  return species;
}

int StageInLine(const EvolutionTable& table, Species species) {
  if (!table.Has(species)) return 1;
  const std::size_t last = table.Last();
  std::vector<Species> from(last + 1, 0);  // 0: evolves from none.
  for (std::size_t s = last; s >= 1; --s) {
    const auto at = static_cast<Species>(s);
    if (!table.Has(at)) continue;
    const std::vector<Species>& next = table.Of(at).evolves_into;
    if (!next.empty() && next.front() <= last) from[next.front()] = at;
  }
  std::vector<bool> seen(last + 1, false);
  int stage = 1;
  for (Species at = species; from[at] != 0 && !seen[from[at]]; at = from[at]) {
    seen[at] = true;
    ++stage;
  }
  return stage;
}

int StageFrom(const EvolutionTable& table, Species from, Species species) {
  if (table.Has(from) && table.Has(species)) {
    Species at = from;
    // A line is never longer than the species are many.
    for (int stage = 1; stage <= static_cast<int>(table.Last()) && table.Has(at); ++stage) {
      if (at == species) return stage;
      const std::vector<Species>& next = table.Of(at).evolves_into;
      if (next.empty()) break;
      at = next.front();
    }
  }
  return StageInLine(table, species);
}

int StageAtLevel(const EvolutionTable& table, Species species, std::uint8_t level) {
  int stage = 1;
  for (int step = 0; table.Has(species) && step < static_cast<int>(table.Last()); ++step) {
    const EvolutionEntry& entry = table.Of(species);
    if (entry.evolves_into.empty() || entry.first_level == 0 || entry.first_level > level) break;
    species = entry.evolves_into.front();
    ++stage;
  }
  return stage;
}

std::array<std::uint8_t, 4> MovesAtLevel(const EvolutionEntry& entry, std::uint8_t level) {
  std::array<std::uint8_t, 4> moves{};
  for (const LevelMove& learned : entry.moves) {
    if (learned.level > level) break;  // The list rises in level.
    if (std::find(moves.begin(), moves.end(), learned.move) != moves.end()) continue;
    auto empty = std::find(moves.begin(), moves.end(), std::uint8_t{0});
    if (empty != moves.end()) {
      *empty = learned.move;
    } else {
      std::rotate(moves.begin(), moves.begin() + 1, moves.end());
      moves.back() = learned.move;
    }
  }
  return moves;
}

}  // namespace tavirn
