/*
 * Reads trainers' parties out of a bank, in two layouts: one ended by a marker byte, and Polished
 * Crystal's, which opens with its own size. For the first, the class table gives where each
 * class's parties start, and a run of parties is then read one after another, each starting where
 * the last one ended. Positions passed in count from the bank's start, while the results hold file
 * offsets, so the readers of runs convert back between the two. A reading that breaks a rule gives
 * nothing, not a part of a party.
 */
#include "game/trainers/trainer_parties.h"

#include <algorithm>

#include "game/facts/species.h"

namespace tavirn {

namespace {

constexpr std::uint8_t kNameEnd = 0x50;
constexpr std::uint8_t kPartyEnd = 0xFF;

}  // namespace

// Where a creature's four moves start within its bytes: 2 + 4 makes type 1's six, 3 + 4 type 3's
// seven. 0 means the type has none.
std::size_t MovesAt(std::uint8_t type) { return type == 1 ? 2 : type == 3 ? 3 : 0; }

// 0 marks an unknown type; ParseParty must refuse it, since its loop would otherwise never move
// on.
std::size_t CreatureLength(std::uint8_t type) {
  switch (type) {
    case 0:
      return 2;
    case 1:
      return 6;
    case 2:
      return 3;
    case 3:
      return 7;
    default:
      return 0;
  }
}

std::optional<TrainerParty> ParseParty(const Bank& bank, std::size_t at, std::size_t end) {
  const std::span<const std::uint8_t> bytes = bank.bytes;
  if (end > bytes.size() || at >= end) return std::nullopt;
  TrainerParty party;
  party.offset = bank.FileOffset(at);
  // The end marker must be among these bytes, and the limit never passes `end`, so the loop below
  // stays inside the party's room.
  const std::size_t name_end = at + std::min(kMostNameBytes, end - at);
  while (bytes[at] != kNameEnd) {
    if (++at >= name_end) return std::nullopt;
  }
  if (++at >= end) return std::nullopt;
  party.type = bytes[at++];
  const std::size_t length = CreatureLength(party.type);
  if (length == 0) return std::nullopt;
  for (;;) {
    if (at >= end) return std::nullopt;
    // The marker counts only where a creature would start, so the same value inside a creature
    // doesn't end the party. It is tested before the creature limit, so that a full party can
    // still close.
    if (bytes[at] == kPartyEnd) break;
    if (party.creatures == kMostPartyCreatures || length > end - at) return std::nullopt;
    party.last = bank.FileOffset(at);
    ++party.creatures;
    at += length;
  }
  if (party.creatures == 0) return std::nullopt;
  // One past the marker. A four-byte name with its end, type 0 and two creatures take 4 + 1 + 4 +
  // 1 = 10 bytes: `end` is 10 past `offset`, `last` 7 past it.
  party.end = bank.FileOffset(at + 1);
  return party;
}

// A cheap test before a full reading: the first name end found decides, and neither the level nor
// later creatures are looked at.
bool OpensAsParty(std::span<const std::uint8_t> bytes, std::size_t at) {
  const std::size_t name_end = std::min(bytes.size(), at + kMostNameBytes);
  for (std::size_t i = at; i < name_end; ++i) {
    if (bytes[i] != kNameEnd) continue;
    // The type, then the first creature's level and species.
    return i + 3 < bytes.size() && bytes[i + 1] <= 3 && bytes[i + 3] >= 1 &&
           bytes[i + 3] < kEgg;  // A hack may add a species before the egg.
  }
  return false;
}

std::optional<TrainerClassTable> ParseTrainerClassTable(const Bank& bank, std::size_t at,
                                                        std::size_t least_classes) {
  const std::span<const std::uint8_t> bytes = bank.bytes;
  if (bank.number == 0 || at + 2 > bytes.size()) return std::nullopt;
  // The first class's parties start right after the table.
  const std::optional<std::size_t> first = bank.At(WordAt(bytes, at));
  // The first pointer gives the table's size: a table at 0x100 in the bank whose first parties are
  // at 0x184 has 0x84 / 2 = 66 classes.
  if (!first || *first <= at || (*first - at) % 2 != 0) return std::nullopt;
  const std::size_t classes = (*first - at) / 2;
  if (classes < least_classes || classes > kMostTrainerClasses) return std::nullopt;
  // Every pointer past the table and inside the bank.
  for (std::size_t i = 0; i < classes; ++i) {
    const std::optional<std::size_t> start = bank.At(WordAt(bytes, at + 2 * i));
    // Starts need not rise from class to class; one that falls back gives its class no room, and
    // ParseParty then refuses it.
    if (!start || *start < *first) return std::nullopt;
  }
  TrainerClassTable table{bank.FileOffset(at), std::vector<std::size_t>(classes)};
  for (std::size_t i = 0; i < classes; ++i) {
    table.class_starts[i] = static_cast<std::size_t>(WordAt(bytes, at + 2 * i) - kFirstBankAddress);
  }
  return table;
}

std::optional<std::vector<TrainerParty>> ParsePartiesFrom(const Bank& bank, std::size_t at,
                                                          std::optional<std::size_t> end,
                                                          std::size_t count) {
  const std::size_t limit = end ? *end : bank.bytes.size();
  std::vector<TrainerParty> parties;
  parties.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::optional<TrainerParty> party = ParseParty(bank, at, limit);
    if (!party) return std::nullopt;
    parties.push_back(*party);
    at = static_cast<std::size_t>(party->end - bank.FileOffset(0));
  }
  // With a known end the parties must fill the stretch exactly, so a wrong `count` fails here or
  // in the loop.
  if (end && at != *end) return std::nullopt;
  return parties;
}

std::optional<std::vector<TrainerParty>> ParseClassParties(const Bank& bank,
                                                           const TrainerClassTable& table,
                                                           std::size_t trainer_class,
                                                           std::size_t count) {
  // The last class's parties have no end the table gives.
  if (trainer_class == 0 || trainer_class >= table.class_starts.size()) return std::nullopt;
  // Classes are numbered from 1: class n runs from entry n - 1 to entry n.
  return ParsePartiesFrom(bank, table.class_starts[trainer_class - 1],
                          table.class_starts[trainer_class], count);
}

namespace {

constexpr std::uint8_t kPolishedNameEnd = 0x53;

// Where the name ending in 0x53 at `bytes[at]` ends, one past that byte,
// when it does within kMostNameBytes and before `end`.
std::optional<std::size_t> PastName(std::span<const std::uint8_t> bytes, std::size_t at,
                                    std::size_t end) {
  const std::size_t name_end = std::min(end, at + kMostNameBytes);
  for (std::size_t i = at; i < name_end; ++i) {
    if (bytes[i] == kPolishedNameEnd) return i + 1;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PolishedParty> ParsePolishedParty(const Bank& bank, std::size_t at) {
  const std::span<const std::uint8_t> bytes = bank.bytes;
  // The first byte counts the bytes after it, so a party of size 20 takes 21.
  if (at >= bytes.size() || bytes[at] > bytes.size() - at - 1) return std::nullopt;
  const std::size_t end = at + 1 + bytes[at];
  PolishedParty party;
  party.offset = bank.FileOffset(at);
  std::optional<std::size_t> next = PastName(bytes, at + 1, end);
  if (!next || *next >= end) return std::nullopt;
  party.flags = bytes[*next];
  if ((party.flags & ~0x3F) != 0) return std::nullopt;
  std::size_t p = *next + 1;
  // One byte for each of these flags that is set, none otherwise.
  auto fixed = [&](std::uint8_t flag) { return (party.flags & flag) != 0 ? 1u : 0u; };
  while (p < end) {
    if (party.creatures == kMostPartyCreatures || end - p < 3) return std::nullopt;
    const Species species = kPolishedSpecies.Of(bytes[p + 1], bytes[p + 2]);
    if (!kPolishedSpecies.Takes(species) || species == kPolishedSpecies.egg) return std::nullopt;
    party.last = bank.FileOffset(p);
    ++party.creatures;
    // The optional parts follow in a fixed order. With only an item and moves, a creature takes 3
    // + 1 + 4 = 8 bytes, its moves starting at the fifth.
    p += 3 + fixed(kPartyItem) + fixed(kPartyDvs) + fixed(kPartyPersonality);
    if ((party.flags & kPartyNickname) != 0) {
      next = p < end ? PastName(bytes, p, end) : std::nullopt;
      if (!next) return std::nullopt;
      p = *next;
    }
    p += fixed(kPartyEvs);
    // Each creature overwrites this, so the last one's moves remain, 0 when the party has none.
    party.last_moves = (party.flags & kPartyMoves) != 0 ? bank.FileOffset(p) : 0;
    p += (party.flags & kPartyMoves) != 0 ? 4 : 0;
    // `p` may have stepped past the end above; the last creature must finish exactly at it, as no
    // marker closes the party.
    if (p > end) return std::nullopt;
  }
  if (party.creatures == 0) return std::nullopt;
  party.end = bank.FileOffset(end);
  return party;
}

bool OpensAsPolishedParty(std::span<const std::uint8_t> bytes, std::size_t at) {
  if (at + 1 >= bytes.size()) return false;
  // A size that runs past the bytes is only cut short here; ParsePolishedParty refuses it.
  const std::size_t end = std::min(bytes.size(), at + 1 + bytes[at]);
  const std::optional<std::size_t> past = PastName(bytes, at + 1, end);
  // The flags stand at `*past` and the first creature's three bytes after them, the last of which
  // must still be inside the party.
  return past && *past + 3 < end && (bytes[*past] & ~0x3F) == 0 &&
         kPolishedSpecies.Takes(kPolishedSpecies.Of(bytes[*past + 2], bytes[*past + 3]));
}

std::optional<std::vector<PolishedParty>> ParsePolishedGroup(const Bank& bank, std::size_t at,
                                                             std::size_t count) {
  std::vector<PolishedParty> parties;
  parties.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::optional<PolishedParty> party = ParsePolishedParty(bank, at);
    if (!party) return std::nullopt;
    // The next party starts right after this one, with no table or marker between them.
    at = static_cast<std::size_t>(party->end - bank.FileOffset(0));
    parties.push_back(*party);
  }
  return parties;
}

}  // namespace tavirn
