// The trainers' parties: a table of one pointer a trainer class, class 1
// first, right before the parties in the same bank, its first pointer just
// past its own end; each class's parties run up to where the next class's
// begin. A party is a name ending in 0x50, a type byte, the creatures and
// 0xFF; a name is at most ten letters and its end. Parsed strictly, since a table found by its
// shape may be something else.
//
// Polished Crystal keeps a table of three-byte pointers, bank then address,
// one a class, to each class's group: its parties one after another, each
// opening with the number of bytes after that byte, then a name ending in
// 0x53, a byte of flags that add fields to every creature, and the
// creatures, each with its form byte.

#ifndef TAVIRN_GAME_TRAINERS_TRAINER_PARTIES_H_
#define TAVIRN_GAME_TRAINERS_TRAINER_PARTIES_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/search/banked_pointers.h"

namespace tavirn {

inline constexpr std::size_t kMostPartyCreatures = 6;
// A trainer's name: at most ten letters and its end, 0x50.
inline constexpr std::size_t kMostNameBytes = 11;
// The game numbers trainer classes with one byte.
inline constexpr std::size_t kMostTrainerClasses = 255;

// Bytes a creature takes in a party of each type: level and species; then,
// by type, 4 moves (1), an item (2), or an item and 4 moves (3). 0 for a
// type that does not exist.
std::size_t CreatureLength(std::uint8_t type);

// Where a creature's moves start, counted from its level byte: after the
// species in type 1, after the species and the item in type 3; 0 in the
// types without moves.
std::size_t MovesAt(std::uint8_t type);

struct TrainerParty {
  std::uint64_t offset = 0;  // File offset of its name.
  std::uint8_t type = 0;
  std::size_t creatures = 0;
  std::uint64_t last = 0;  // File offset of the last creature: its level byte.
  std::uint64_t end = 0;   // File offset one past its 0xFF.

  bool operator==(const TrainerParty&) const = default;
};

// The party at `bytes[at]` of `bank`, which must end before `bytes[end]`:
// a valid type and one to six creatures.
std::optional<TrainerParty> ParseParty(const Bank& bank, std::size_t at, std::size_t end);

// True when `bytes[at]` opens as a party: a name of at most kMostNameBytes
// ending in 0x50, a type from 0 to 3, and a first creature of species 1 to
// 252. Cheap, for telling which places are worth parsing.
bool OpensAsParty(std::span<const std::uint8_t> bytes, std::size_t at);

struct TrainerClassTable {
  std::uint64_t offset = 0;               // File offset.
  std::vector<std::size_t> class_starts;  // Where each class's parties start in the bank.
};

// The class table at `bytes[at]` of `bank`: its first pointer fixes how many
// classes it has, at least `least_classes` and at most kMostTrainerClasses,
// and every pointer must lie past
// the table's end and inside the bank.
std::optional<TrainerClassTable> ParseTrainerClassTable(const Bank& bank, std::size_t at,
                                                        std::size_t least_classes);

// Exactly `count` parties from `bytes[at]` of `bank`, the last ending
// inside the bank, and exactly at `bytes[*end]` when `end` is given.
std::optional<std::vector<TrainerParty>> ParsePartiesFrom(const Bank& bank, std::size_t at,
                                                          std::optional<std::size_t> end,
                                                          std::size_t count);

// Exactly `count` parties of class `trainer_class` (from 1), ending exactly
// where the next class's begin.
std::optional<std::vector<TrainerParty>> ParseClassParties(const Bank& bank,
                                                           const TrainerClassTable& table,
                                                           std::size_t trainer_class,
                                                           std::size_t count);

// The flags of a Polished Crystal party: the fields each creature has
// after its level, species and form byte, in this order: item, DVs,
// personality, nickname (a name ending in 0x53), EVs, then four moves.
inline constexpr std::uint8_t kPartyItem = 0x01, kPartyEvs = 0x02, kPartyDvs = 0x04,
                              kPartyPersonality = 0x08, kPartyNickname = 0x10, kPartyMoves = 0x20;

struct PolishedParty {
  std::uint64_t offset = 0;  // File offset of its size byte.
  std::uint8_t flags = 0;
  std::size_t creatures = 0;
  std::uint64_t last = 0;        // File offset of the last creature: its level byte.
  std::uint64_t last_moves = 0;  // Of the last creature's moves; 0 where the flags set none.
  std::uint64_t end = 0;         // File offset one past its last byte.

  bool operator==(const PolishedParty&) const = default;
};

// The party at `bytes[at]` of `bank`: its creatures, one to six, each a
// species of the hack, end exactly where its size byte says, inside the
// bank.
std::optional<PolishedParty> ParsePolishedParty(const Bank& bank, std::size_t at);

// True when `bytes[at]` opens as a party: a size byte, a name ending in
// 0x53 within it, flags of the six fields, and a first creature of a
// species of the hack. Cheap, for telling which places are worth parsing.
bool OpensAsPolishedParty(std::span<const std::uint8_t> bytes, std::size_t at);

// The first `count` parties of the group at `bytes[at]` of `bank`.
std::optional<std::vector<PolishedParty>> ParsePolishedGroup(const Bank& bank, std::size_t at,
                                                             std::size_t count);

}  // namespace tavirn

#endif  // TAVIRN_GAME_TRAINERS_TRAINER_PARTIES_H_
