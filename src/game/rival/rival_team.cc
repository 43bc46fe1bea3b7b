#include "game/rival/rival_team.h"

#include <algorithm>
#include <optional>

#include "game/evolutions/evolutions.h"
#include "game/facts/engine.h"
#include "game/facts/english_places.h"
#include "game/facts/rival.h"
#include "game/facts/species.h"
#include "game/rival/evolution_search.h"
#include "game/rival/polished_rival.h"
#include "game/search/banked_pointers.h"
#include "game/search/byte_scan.h"
#include "game/search/search_work.h"
#include "game/search/table_search.h"
#include "game/trainers/trainer_parties.h"
#include "image/file_advice.h"
#include "image/file_error.h"
#include "words/catalog.h"
#include "words/wording.h"

namespace tavirn {

namespace {

using RivalPartyList = std::array<RivalParty, kRivalParties>;

// A class table that fits: the rival's parties, and what a save relies
// on, as read: the table and his two classes' parties.
struct RivalFit {
  RivalPartyList parties;
  std::vector<HeldBytes> held;
};

// Adds the parties of `rival`, parsed from `at` of `bank`, to `fit`.
bool AddRivalClass(RivalFit& fit, std::size_t& next, const RivalClass& rival, const Bank& bank,
                   std::size_t at, std::optional<std::size_t> end) {
  const std::optional<std::vector<TrainerParty>> parties =
      ParsePartiesFrom(bank, at, end, rival.parties);
  if (!parties) return false;
  for (std::size_t i = 0; i < parties->size(); ++i) {
    const TrainerParty& party = (*parties)[i];
    const std::uint8_t level = bank.bytes[party.last - bank.FileOffset(0)];
    // The stage comes from the evolutions, once they are found.
    const std::size_t moves_at = MovesAt(party.type);
    const std::uint64_t moves = moves_at == 0 ? 0 : party.last + moves_at;
    fit.parties[next++] = {party.last, party.type, level, RivalBallOf(i + 1), 1, false, moves};
  }
  fit.held.push_back(
      HoldBytesOf(bank.bytes, bank.FileOffset(0), parties->front().offset, parties->back().end));
  return true;
}

// The rival's parties when the class table of two-byte pointers at
// `bytes[at]` of `bank` fits.
std::optional<RivalFit> RivalPartiesAt(const Bank& bank, std::size_t at) {
  const std::optional<TrainerClassTable> table =
      ParseTrainerClassTable(bank, at, kLateRival.number + 1);
  if (!table) return std::nullopt;
  RivalFit fit;
  fit.held.push_back(HoldBytesOf(bank.bytes, bank.FileOffset(0), bank.FileOffset(at),
                                 bank.FileOffset(at + 2 * table->class_starts.size())));
  std::size_t next = 0;
  for (const RivalClass& rival : {kEarlyRival, kLateRival}) {
    if (rival.number >= table->class_starts.size() ||
        !AddRivalClass(fit, next, rival, bank, table->class_starts[rival.number - 1],
                       table->class_starts[rival.number])) {
      return std::nullopt;
    }
  }
  return fit;
}

// The rival's parties where the class table at file offset `offset`, a
// release's place, fits; of its bank only what the fit reads is read: the
// table, which its first pointer says the length of, and his two classes'
// parties. The rest of the bank stays zero, which nothing the fit reads.
std::optional<RivalFit> RivalPartiesAtKnownPlace(const ImageFile& image, std::uint64_t offset) {
  const BankedAddress place = BankedAddress::Of(offset);
  PartialBank read(image, place.bank);
  const Bank bank = read.bank();
  if (bank.bytes.empty()) return std::nullopt;
  const std::size_t at = place.InBank();
  read.Read(at, at + 2);
  if (at + 2 > bank.bytes.size()) return std::nullopt;
  const std::optional<std::size_t> first = bank.At(WordAt(bank.bytes, at));
  if (!first || *first <= at) return std::nullopt;
  read.Read(at + 2, *first);
  const std::optional<TrainerClassTable> table =
      ParseTrainerClassTable(bank, at, kLateRival.number + 1);
  if (!table) return std::nullopt;
  for (const RivalClass& rival : {kEarlyRival, kLateRival}) {
    if (rival.number < table->class_starts.size()) {
      read.Read(table->class_starts[rival.number - 1], table->class_starts[rival.number]);
    }
  }
  return RivalPartiesAt(bank, at);
}

// The rival's parties when the class table of three-byte pointers at
// `window[at]` fits: a pointer for each class up to the one after his
// last, each class's parties in the bank it names, ending where the next
// class's begin when those are in the same bank.
std::optional<RivalFit> BankedRivalPartiesAt(std::span<const std::uint8_t> window, std::size_t at) {
  constexpr std::size_t kClasses = kLateRival.number + 1;
  std::array<std::uint64_t, kClasses> starts{};
  for (std::size_t i = 0; i < kClasses; ++i) {
    const std::optional<std::uint64_t> start = BankedPointer(window, at + 3 * i);
    if (!start) return std::nullopt;
    starts[i] = *start;
  }
  RivalFit fit;
  fit.held.push_back(HoldBytesOf(window, 0, at, at + 3 * kClasses));
  std::size_t next = 0;
  for (const RivalClass& rival : {kEarlyRival, kLateRival}) {
    const std::uint64_t start = starts[rival.number - 1];
    const std::uint64_t after = starts[rival.number];
    const Bank bank = BankOf(window, start);
    const BankedAddress from = BankedAddress::Of(start);
    const BankedAddress to = BankedAddress::Of(after);
    const std::optional<std::size_t> end = to.bank == from.bank && after > start
                                               ? std::optional<std::size_t>(to.InBank())
                                               : std::nullopt;
    if (!AddRivalClass(fit, next, rival, bank, from.InBank(), end)) {
      return std::nullopt;
    }
  }
  return fit;
}

// The most places a search for one of the rival's tables looks at closely:
// far more than any game's bytes offer, and few enough that bytes made to
// look like such tables everywhere cost little. A search that runs out
// takes no table.
constexpr std::size_t kMostTablesTried = 4096;

// The bank of `window` that holds `offset`, and where in it `offset` is.
std::pair<Bank, std::size_t> InBank(std::span<const std::uint8_t> window, std::size_t offset) {
  const Bank bank = BankOf(window, offset);
  return {bank, BankedAddress::Of(offset).InBank()};
}

// The only class table in `window` whose rival's parties parse. Its first
// pointer points just past its own end: for a table of 43 to 255 classes,
// 86 to 510 bytes on, so its high byte is at most 2 more than that of the
// table's own address, which is the same for 256 places at a time.
std::optional<std::uint64_t> SearchClassTable(std::span<const std::uint8_t> window,
                                              const MatchingPlaces& eight_addresses) {
  OnlyPlace found;
  Tries tries(kMostTablesTried);
  constexpr std::size_t kLeast = 2 * (kLateRival.number + 1);
  constexpr std::size_t kMost = 2 * kMostTrainerClasses;
  // Eight bank addresses in a row, the first a little past the place's own.
  eight_addresses.ForEach([&](std::size_t offset) {
    const auto high = static_cast<std::uint8_t>(kFirstBankHigh + (offset % kBankSize >> 8));
    if (static_cast<std::uint8_t>(window[offset + 1] - high) > 2) return true;
    const std::size_t ahead =
        WordAt(window, offset) - Bank::AddressOf(static_cast<std::size_t>(offset % kBankSize));
    if (ahead < kLeast || ahead > kMost || ahead % 2 != 0) return true;
    if (!tries.TakeTable()) return false;
    const auto [bank, at] = InBank(window, offset);
    if (RivalPartiesAt(bank, at)) found.Add(offset);
    return !found.Twice();
  });
  if (tries.gave_up()) return std::nullopt;
  return found.Get();
}

// The only class table of three-byte pointers in `window` whose rival's
// parties parse: pointers to bank addresses, every one of them, up to the
// class after his last.
std::optional<std::uint64_t> SearchBankedClassTable(std::span<const std::uint8_t> window,
                                                    const ByteBits& addresses) {
  OnlyPlace found;
  auto runs = MakeRecordRuns<3>(window, kLateRival.number + 1, [&](std::size_t at) {
    return BankedPointer(window, at).has_value();
  });
  // The high bytes of the first eight pointers' addresses.
  constexpr std::size_t kEightPointers[] = {2, 5, 8, 11, 14, 17, 20, 23};
  // Each try may read a whole bank for a party's name: fewer of them.
  Tries tries(kMostTablesTried / 4);
  // Other tables of three-byte pointers (pictures, cries, music, tilesets)
  // come before the class table in the games: a place counts as a try only
  // where the rival's classes point at what opens as a party.
  auto opens_as_party = [&](std::size_t offset, std::size_t trainer_class) {
    const std::optional<std::uint64_t> start =
        BankedPointer(window, offset + 3 * (trainer_class - 1));
    return start && OpensAsParty(window, static_cast<std::size_t>(*start));
  };
  // The games hold a few thousand such places; bytes made to be pointers
  // everywhere hold millions, and a search that looks at too many gives up.
  Tries looked(kMostTablesTried * 16);
  ForEachPlaceWhere(addresses, kBankSize, kEightPointers, [&](std::size_t offset) {
    if (!runs.At(offset)) return true;
    if (!looked.Take()) return false;
    if (!opens_as_party(offset, kEarlyRival.number) || !opens_as_party(offset, kLateRival.number)) {
      return true;
    }
    if (!tries.TakeTable()) return false;
    if (BankedRivalPartiesAt(window, offset)) found.Add(offset);
    return !found.Twice();
  });
  if (tries.gave_up() || looked.gave_up()) return std::nullopt;
  return found.Get();
}

// Each party's stage, as the image has it, so that a hack that evolves him
// in other battles keeps its own: counted from the creature in its ball.
void SetStages(RivalPlaces& places, const EvolutionTable& table,
               const std::array<Species, kSlotCount>& balls) {
  auto set = [&](RivalParty& party, Species species) {
    const Species ball = balls[party.ball];
    party.stage = StageFrom(table, ball, species);
    // The last of its line, reached from the ball, may stand for a later
    // stage than it shows: Raichu where Typhlosion was.
    party.at_least = table.Has(ball) && table.Has(species) &&
                     table.Of(species).evolves_into.empty() &&
                     EvolveBy(table, ball, party.stage - 1) == species;
  };
  const std::array<RivalCreature, kRivalParties> creatures = ReadRivalCreatures(places);
  for (std::size_t i = 0; i < kRivalParties; ++i) set(places.parties[i], creatures[i].species);
  for (RivalParty& party : places.lyra) set(party, CreatureSpecies(places, party));
}

bool Overlaps(std::uint64_t start, std::uint64_t length, std::uint64_t other_start,
              std::uint64_t other_length) {
  return start < other_start + other_length && other_start < start + length;
}

// True when the `length` bytes a save may write at `at` lie in one of
// `kept_clear`.
bool IntoScripts(std::uint64_t at, std::size_t length, Stretches kept_clear) {
  for (const auto& [from, to] : kept_clear) {
    if (Overlaps(at, length, from, to - from)) return true;
  }
  return false;
}

// The class table that fits and the rival's parties in it.
struct ClassesFound {
  std::uint64_t offset = 0;
  RivalFit fit;
  bool searched = false;
};

// Where the English releases keep the class table, else the only table of
// two-byte pointers, else the only one of three-byte pointers, as some
// hacks give each class's parties a bank of their own.
template <typename EightAddresses>
std::optional<ClassesFound> FindClasses(const ImageFile& image, SearchWindow& window,
                                        EightAddresses eight_addresses) {
  ClassesFound found;
  std::optional<RivalFit> fit;
  std::optional<std::uint64_t> at;
  for (std::uint64_t known : {kGoldSilverPlaces.trainer_classes, kCrystalPlaces.trainer_classes}) {
    fit = RivalPartiesAtKnownPlace(image, known);
    if (fit) {
      at = known;
      break;
    }
  }
  if (!at) {
    found.searched = true;
    at = SearchClassTable(window.Bytes(), eight_addresses());
    if (at) {
      const auto [bank, in_bank] = InBank(window.Bytes(), static_cast<std::size_t>(*at));
      fit = RivalPartiesAt(bank, in_bank);
    }
  }
  if (!at) {
    at = SearchBankedClassTable(window.Bytes(), window.Bits(kFirstBankHigh, kLastBankHigh));
    if (at) fit = BankedRivalPartiesAt(window.Bytes(), static_cast<std::size_t>(*at));
  }
  if (!at || !fit) return std::nullopt;
  found.offset = *at;
  found.fit = std::move(*fit);
  return found;
}

// What the evolution table must bear out: each party's creature, as the
// load read it, on the line of the creature he has in his first battle
// with its ball. That is the ball's creature as the game was built, and
// stays so whatever the balls hold now: a save that changed the starters
// without him leaves his parties to confirm his tables.
std::vector<RivalLine> LinesOf(const RivalFit& fit) {
  std::array<Species, kSlotCount> first{};
  for (const RivalParty& party : fit.parties) {
    if (first[party.ball] == 0)
      first[party.ball] = HeldByte(fit.held, party.creature + 1).value_or(0);
  }
  std::vector<RivalLine> lines;
  for (const RivalParty& party : fit.parties) {
    lines.push_back(
        {first[party.ball], HeldByte(fit.held, party.creature + 1).value_or(0), party.level});
  }
  return lines;
}

// Polished Crystal's: level, species and form byte, and its moves.
RivalPlaces FindPolishedRivalTeam(SearchWindow& window, Stretches scripts,
                                  const std::array<Species, kSlotCount>& balls) {
  RivalPlaces places;
  std::optional<PolishedRivalTables> tables = FindPolishedRivalTables(window);
  if (!tables) return places;
  // A save writes each starter's species and form byte, and its moves.
  auto into_scripts = [&](const RivalParty& party) {
    return IntoScripts(party.creature + 1, 2, scripts) ||
           (party.moves != 0 && IntoScripts(party.moves, 4, scripts));
  };
  if (std::any_of(tables->parties.begin(), tables->parties.end(), into_scripts) ||
      std::any_of(tables->lyra.begin(), tables->lyra.end(), into_scripts)) {
    return places;
  }
  places.found = true;
  places.polished = true;
  places.searched = tables->searched;
  places.trainer_classes = tables->groups;
  places.evolutions = tables->evolutions;
  places.parties = tables->parties;
  places.lyra = std::move(tables->lyra);
  places.held = std::move(tables->held);
  SetStages(places, tables->evolution_table, balls);
  return places;
}

}  // namespace

Species CreatureSpecies(const RivalPlaces& places, const RivalParty& party) {
  const std::uint8_t low = HeldByte(places.held, party.creature + 1).value_or(0);
  if (!places.polished) return low;
  return kPolishedSpecies.Of(low, HeldByte(places.held, party.creature + 2).value_or(0));
}

RivalPlaces FindRivalTeam(const ImageFile& image, SearchWindow& window, Stretches scripts,
                          const std::array<Species, kSlotCount>& balls, Engine engine,
                          Species species_count) {
  if (engine == Engine::kPolishedCrystal) return FindPolishedRivalTeam(window, scripts, balls);
  // Both tables are runs of bank addresses: the places where the high
  // bytes of eight in a row can be one are found once, for both.
  std::optional<MatchingPlaces> eight_addresses;
  auto EightAddresses = [&]() -> const MatchingPlaces& {
    if (!eight_addresses) {
      eight_addresses = MatchingPlaces::Where<1, 3, 5, 7, 9, 11, 13, 15>(
          window.Bits(kFirstBankHigh, kLastBankHigh), kBankSize);
    }
    return *eight_addresses;
  };
  RivalPlaces places;
  std::optional<ClassesFound> classes = FindClasses(image, window, EightAddresses);
  if (!classes) return places;
  // A save must never write one of the rival's bytes into a pick-up script.
  for (const RivalParty& party : classes->fit.parties) {
    if (IntoScripts(party.creature, CreatureLength(party.type), scripts)) return places;
  }
  FoundEvolutions evolutions =
      FindEvolutions(image, window, LinesOf(classes->fit), EightAddresses, species_count);
  places.unreadable = evolutions.unreadable;
  if (!evolutions.table) return places;
  places.found = true;
  places.searched = classes->searched || evolutions.searched;
  places.trainer_classes = classes->offset;
  places.evolutions = evolutions.table->offset;
  places.creatures = evolutions.table->Last();
  places.parties = classes->fit.parties;
  places.held = std::move(classes->fit.held);
  places.held.insert(places.held.end(), evolutions.held.begin(), evolutions.held.end());
  SetStages(places, *evolutions.table, balls);
  return places;
}

std::array<RivalCreature, kRivalParties> ReadRivalCreatures(const RivalPlaces& places) {
  std::array<RivalCreature, kRivalParties> creatures{};
  if (!places.found) return creatures;
  for (std::size_t i = 0; i < kRivalParties; ++i) {
    const RivalParty& party = places.parties[i];
    creatures[i] = {CreatureSpecies(places, party),
                    HeldByte(places.held, party.creature).value_or(0)};
  }
  return creatures;
}

Wording RivalChangedText(const std::string& path) {
  return ChangedSinceLoad(Tr("{1} has changed since it was loaded, so the rival's team may no "
                             "longer be where Tavirn found it. Nothing was saved."),
                          path);
}

void ThrowRivalChanged(const ImageFile& image) { throw FileError(RivalChangedText(image.shown())); }

RivalChange RivalTeamWrites(const ImageFile& image, const RivalPlaces& places,
                            const std::array<Species, kSlotCount>& balls) {
  RivalChange change;
  if (!places.found) return change;
  std::optional<EvolutionTable> table;
  if (places.polished) {
    std::vector<std::uint8_t> storage;
    const BankedAddress evolutions = BankedAddress::Of(places.evolutions);
    table =
        ParsePolishedEvolutionTable(ReadBank(image, evolutions.bank, storage), evolutions.InBank());
  } else {
    // What the load read of the bank, no more.
    table =
        EvolutionBankReader(image, places.evolutions).Table(places.evolutions, places.creatures);
  }
  if (!table) ThrowRivalChanged(image);

  std::vector<const RivalParty*> parties;
  for (const RivalParty& party : places.parties) parties.push_back(&party);
  for (const RivalParty& party : places.lyra) parties.push_back(&party);
  std::vector<ByteWrite>& writes = change.writes;
  for (const RivalParty* party : parties) {
    const Species ball = balls[party->ball];
    if (!table->Has(ball)) continue;
    // A stage known only to be at least this is taken as far as the new
    // line's evolutions by level go at the party's level: a change to a
    // shorter line and back then gives the image back.
    const int stage = party->at_least
                          ? std::max(party->stage, StageAtLevel(*table, ball, party->level))
                          : party->stage;
    // Every entry on the way must read, the last one's moves included.
    if (const Species unreadable = FirstUnreadable(*table, ball, stage - 1)) {
      return {{}, unreadable};
    }
    const Species species = EvolveBy(*table, ball, stage - 1);
    if (CreatureSpecies(places, *party) == species) continue;  // Already the one it should be.
    writes.push_back({party->creature + 1, static_cast<std::uint8_t>(species & 0xFF)});
    if (places.polished) {
      const std::uint8_t form = HeldByte(places.held, party->creature + 2).value_or(0);
      writes.push_back({party->creature + 2, kPolishedSpecies.FormFor(species, form)});
    }
    if (party->moves != 0) {
      const std::array<std::uint8_t, 4> moves = MovesAtLevel(table->Of(species), party->level);
      for (std::size_t k = 0; k < moves.size(); ++k) {
        writes.push_back({party->moves + k, moves[k]});
      }
    }
  }
  return change;
}

}  // namespace tavirn
