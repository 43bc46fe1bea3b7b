/*
 * Turns a bank's bytes into evolutions and level-up moves, then answers questions from the parsed
 * data without going back to the bytes. ParseEvolutionTable follows each pointer to
 * ParseEvolutionEntry and gives up at the first failure, so a caller never gets a partly filled
 * table. EvolveBy and MovesAtLevel work on the parsed result.
 */
#include "game/evolutions.h"

#include <algorithm>

namespace tavirn {

namespace {

// Bytes each kind of evolution takes, its kind byte included; 0 for none.
std::size_t EvolutionLength(std::uint8_t kind) {
  switch (kind) {
    case 1:  // Level.
    case 2:  // Item.
    case 3:  // Trade, with or without an item.
    case 4:  // Happiness, at a time of day.
      return 3;
    case 5:  // Level, comparing two stats.
      return 4;
    default:
      return 0;
  }
}

}  // namespace

std::optional<EvolutionEntry> ParseEvolutionEntry(const Bank& bank, std::size_t at) {
  const std::span<const std::uint8_t> bytes = bank.bytes;
  EvolutionEntry entry;
  for (;;) {
    if (at >= bytes.size()) return std::nullopt;
    const std::uint8_t kind = bytes[at];
    if (kind == 0) break;
    const std::size_t length = EvolutionLength(kind);
    // `at` is below the size here, so the subtraction cannot wrap; kind 5 with three bytes left
    // fails, as 4 > 3.
    if (length == 0 || length > bytes.size() - at) return std::nullopt;
    const std::uint8_t species = bytes[at + length - 1];
    if (!IsSpecies(species)) return std::nullopt;
    entry.evolves_into.push_back(species);
    at += length;
  }
  ++at;
  for (;;) {
    if (at >= bytes.size()) return std::nullopt;
    const std::uint8_t level = bytes[at];
    if (level == 0) break;
    // A stored move is thus never 0, the value MovesAtLevel uses for an empty place.
    if (at + 1 >= bytes.size() || bytes[at + 1] == 0) return std::nullopt;
    entry.moves.push_back({level, bytes[at + 1]});
    at += 2;
  }
  return entry;
}

std::optional<EvolutionTable> ParseEvolutionTable(const Bank& bank, std::size_t at) {
  // `at` is compared first so that the subtraction after it cannot wrap.
  if (bank.number == 0 || at > bank.bytes.size() ||
      bank.bytes.size() - at < 2 * std::size_t{kSpeciesCount}) {
    return std::nullopt;
  }
  EvolutionTable table{bank.FileOffset(at), {}};
  table.entries.reserve(kSpeciesCount);
  for (std::size_t i = 0; i < kSpeciesCount; ++i) {
    std::optional<std::size_t> entry_at = bank.At(WordAt(bank.bytes, at + 2 * i));
    if (!entry_at) return std::nullopt;
    std::optional<EvolutionEntry> entry = ParseEvolutionEntry(bank, *entry_at);
    if (!entry) return std::nullopt;
    table.entries.push_back(std::move(*entry));
  }
  return table;
}

std::uint8_t EvolveBy(const EvolutionTable& table, std::uint8_t species, int steps) {
  // The step count also bounds a line that leads back into itself.
  for (int i = 0; i < steps; ++i) {
    const std::vector<std::uint8_t>& next = table.Of(species).evolves_into;
    if (next.empty()) break;
    species = next.front();
  }
  return species;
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
      // With 1 2 3 4 known, learning 5 rotates them to 2 3 4 1, then overwrites the last: 2 3 4 5.
      std::rotate(moves.begin(), moves.begin() + 1, moves.end());
      moves.back() = learned.move;
    }
  }
  return moves;
}

}  // namespace tavirn
