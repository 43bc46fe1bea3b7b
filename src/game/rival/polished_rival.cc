/*
 * Locates two tables in a whole image, the trainer class pointers and the evolutions, and returns
 * them with the parties parsed from the groups and the bytes they were read from. Each table is
 * tried at its known place first and searched for by shape only when that place does not parse.
 * The same fit functions judge both the known place and the places a search tries, so a table
 * found either way has met the same test. If either table is missing, the caller gets nothing.
 */
#include "game/rival/polished_rival.h"

#include "game/facts/english_places.h"
#include "game/facts/rival.h"
#include "game/search/banked_pointers.h"
#include "game/search/search_work.h"
#include "game/search/table_search.h"
#include "game/trainers/trainer_parties.h"

namespace tavirn {

namespace {

constexpr std::size_t kPointer = 3;  // Bank, then address.

// Where the pointer at `image[at]` leads, inside the image.
std::optional<std::size_t> GroupAt(std::span<const std::uint8_t> image, std::size_t at) {
  const std::optional<std::uint64_t> offset = BankedPointer(image, at);
  if (!offset) return std::nullopt;
  return static_cast<std::size_t>(*offset);
}

// The first `count` parties of the group of `trainer_class`, whose
// pointer table is at `image[table]`, as the rival's parties they are;
// their bytes are added to `held`.
std::optional<std::vector<RivalParty>> ClassParties(std::span<const std::uint8_t> image,
                                                    std::size_t table, const RivalClass& rival,
                                                    std::vector<HeldBytes>& held) {
  // Class numbers count from one, so a class numbered 9 would have its pointer 24 bytes into the
  // table.
  const std::optional<std::size_t> group = GroupAt(image, table + kPointer * (rival.number - 1));
  if (!group) return std::nullopt;
  const Bank bank = BankOf(image, *group);
  const std::optional<std::vector<PolishedParty>> parties =
      ParsePolishedGroup(bank, BankedAddress::Of(*group).InBank(), rival.parties);
  if (!parties) return std::nullopt;
  std::vector<RivalParty> rivals;
  for (std::size_t i = 0; i < parties->size(); ++i) {
    const PolishedParty& party = (*parties)[i];
    // `party.last` is a file offset, which indexes `image` directly because the window holds the
    // image from its first byte.
    const std::uint8_t level = image[static_cast<std::size_t>(party.last)];
    // Stage 1 and `false` only hold the place: SetStages in rival_team.cc works both out once the
    // evolutions are known.
    rivals.push_back(
        {party.last, party.flags, level, RivalBallOf(i + 1), 1, false, party.last_moves});
  }
  // One stretch from the first party's start to the last one's end; species and levels are later
  // read from these held bytes, not from the image.
  held.push_back(HoldBytesOf(image, 0, parties->front().offset, parties->back().end));
  return rivals;
}

struct GroupsFit {
  std::array<RivalParty, kRivalParties> parties{};
  std::vector<RivalParty> lyra;
  std::vector<HeldBytes> held;
};

// The rival's and Lyra's parties when the pointer table at `image[table]`
// fits: the pointers of their classes lead to groups that parse.
std::optional<GroupsFit> GroupsAt(std::span<const std::uint8_t> image, std::size_t table) {
  GroupsFit fit;
  // `first` is where the first rival class's pointer starts and `past` is where Lyra's ends, so
  // the pointers of classes between them are held too.
  const std::size_t first = table + kPointer * (kPolishedRivals.front().number - 1);
  const std::size_t past = table + kPointer * kPolishedLyra.number;
  if (past > image.size()) return std::nullopt;
  fit.held.push_back(HoldBytesOf(image, 0, first, past));
  // Runs on across the classes without a bounds check, so their party counts together must not
  // exceed kRivalParties.
  std::size_t next = 0;
  for (const RivalClass& rival : kPolishedRivals) {
    const std::optional<std::vector<RivalParty>> parties =
        ClassParties(image, table, rival, fit.held);
    if (!parties) return std::nullopt;
    for (const RivalParty& party : *parties) fit.parties[next++] = party;
  }
  std::optional<std::vector<RivalParty>> lyra = ClassParties(image, table, kPolishedLyra, fit.held);
  if (!lyra) return std::nullopt;
  fit.lyra = std::move(*lyra);
  return fit;
}

std::optional<EvolutionTable> EvolutionsAt(std::span<const std::uint8_t> image, std::size_t at) {
  const Bank bank = BankOf(image, at);
  return ParsePolishedEvolutionTable(bank, BankedAddress::Of(at).InBank());
}

// The most places a search looks at closely; one that runs out takes no
// table.
constexpr std::size_t kMostTried = 4096;

}  // namespace

std::optional<PolishedRivalTables> FindPolishedRivalTables(SearchWindow& window) {
  const std::span<const std::uint8_t> image = window.Bytes();
  PolishedRivalTables tables;
  std::optional<GroupsFit> fit;
  std::size_t groups = static_cast<std::size_t>(kPolishedPlaces.trainer_classes);
  fit = GroupsAt(image, groups);
  if (!fit) {
    // The pointers of the rival's and Lyra's classes, in a row.
    const std::size_t lead = kPointer * (kPolishedRivals.front().number - 1);
    const std::size_t classes = kPolishedLyra.number - kPolishedRivals.front().number + 1;
    // The high byte of an address is the third of its pointer's bytes, so four pointers in a row
    // have theirs at 2, 5, 8 and 11.
    constexpr std::size_t kHighs[] = {2, 5, 8, 11};
    const std::optional<std::uint64_t> at = OnlyTableWhere<kPointer>(
        window, kHighs, lead, classes, kMostTried,
        [&](std::size_t p) {
          // A cheap look at how the group opens, made before GroupsAt parses whole groups.
          const std::optional<std::size_t> group = GroupAt(image, p);
          return group && OpensAsPolishedParty(image, *group);
        },
        [&](std::size_t p) { return GroupsAt(image, p).has_value(); });
    if (!at) return std::nullopt;
    groups = static_cast<std::size_t>(*at);
    fit = GroupsAt(image, groups);
    tables.searched = true;
  }
  std::size_t evolutions = static_cast<std::size_t>(kPolishedPlaces.evolutions);
  std::optional<EvolutionTable> table = EvolutionsAt(image, evolutions);
  if (!table) {
    constexpr std::size_t kHighs[] = {1, 3, 5, 7, 9, 11, 13, 15};
    // A pointer here need only be a bank address; parsing the entries is left to the second test.
    const std::optional<std::uint64_t> at = OnlyTableWhere<2>(
        window, kHighs, 0, kPolishedEvolutionEntries, kMostTried,
        [&](std::size_t p) { return p + 1 < image.size() && IsBankAddress(WordAt(image, p)); },
        [&](std::size_t p) { return EvolutionsAt(image, p).has_value(); });
    if (!at) return std::nullopt;
    evolutions = static_cast<std::size_t>(*at);
    table = EvolutionsAt(image, evolutions);
    tables.searched = true;
  }
  if (!fit || !table) return std::nullopt;
  tables.groups = groups;
  tables.evolutions = evolutions;
  tables.parties = fit->parties;
  tables.lyra = std::move(fit->lyra);
  // Replaces the whole list, so the evolution table's bytes must be added after it.
  tables.held = std::move(fit->held);
  tables.held.push_back(
      HoldBytesOf(image, 0, table->offset, table->offset + 2 * kPolishedEvolutionEntries));
  tables.held.push_back(HoldBytesOf(image, 0, table->entries_from, table->entries_to));
  tables.evolution_table = std::move(*table);
  return tables;
}

}  // namespace tavirn
