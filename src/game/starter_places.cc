#include "game/starter_places.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "game/byte_scan.h"
#include "game/script_reader.h"
#include "game/search_work.h"
#include "image/starter_error.h"

namespace tavirn {

namespace {

// The slot table's starter bytes are the hand-over bytes of the English
// Gold and Silver scripts.
static_assert(kGoldSilverPlaces.scripts[0] + kGiveSpecies == 0x1800F6);
static_assert(kGoldSilverPlaces.scripts[1] + kGiveSpecies == 0x180138);
static_assert(kGoldSilverPlaces.scripts[2] + kGiveSpecies == 0x180174);

// Scripts run from a bank that is switched in, never from bank 0, which
// holds the header and the code; keeping the search past it also keeps
// every starter byte clear of the checksum.
constexpr std::size_t kSearchStart = kBankSize;

// A pick-up script found: where it starts, and what reading it gave.
struct FoundScript {
  std::uint64_t at;
  PickupOperands operands;
};

std::optional<StarterPlaces> PlacesOf(FoundBy found_by, Engine engine,
                                      const std::vector<FoundScript>& found) {
  if (found.size() != kSlotCount) return std::nullopt;
  // Scripts that share bytes would have the save write one script's
  // species into another's commands.
  std::vector<std::pair<std::uint64_t, std::uint64_t>> read;
  for (const FoundScript& script : found) {
    read.insert(read.end(), script.operands.read.begin(), script.operands.read.end());
  }
  std::sort(read.begin(), read.end());
  for (std::size_t i = 1; i < read.size(); ++i) {
    if (read[i].first < read[i - 1].second) return std::nullopt;
  }
  StarterPlaces places{found_by, engine, {}, {}, {}, {}};
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    places.scripts[i] = found[i].at;
    places.operands[i] = found[i].operands;
  }
  return places;
}

std::optional<StarterPlaces> AtKnownPlaces(const ImageFile& image, const EnglishPlaces& known) {
  std::vector<std::uint8_t> storage;
  std::vector<FoundScript> found;
  for (std::uint64_t script : known.scripts) {
    const Bank bank = ReadBank(image, script / kBankSize, storage);
    const auto at = static_cast<std::size_t>(script % kBankSize);
    // The opening the search looks for, then the reading.
    if (at + 3 >= bank.bytes.size() || bank.bytes[at] != kCheckevent ||
        bank.bytes[at + 3] != kIftrue) {
      return std::nullopt;
    }
    std::optional<PickupOperands> operands = ReadPickupScript(bank, at, known.engine);
    if (!operands) return std::nullopt;
    found.push_back({script, std::move(*operands)});
  }
  return PlacesOf(FoundBy::kKnownPlace, known.engine, found);
}

// The most places the search reads as scripts: many scripts open with
// checkevent and iftrue, but no image has thousands.
constexpr std::size_t kMostScriptsRead = 8192;

// Every place in `window` that reads as a pick-up script of each engine,
// in file order; nothing for an engine when the search ran out.
struct SearchResult {
  std::vector<FoundScript> gold_silver;
  std::vector<FoundScript> crystal;
  bool ran_out = false;
};

SearchResult Search(std::span<const std::uint8_t> window) {
  SearchResult result;
  std::size_t read = 0;
  // The pick-up scripts open as the English ones do: checkevent, then
  // iftrue, the way out for a player who has chosen already.
  ForEachPlaceWhere(
      window, kSearchStart, {{0, kCheckevent, kCheckevent}, {3, kIftrue, kIftrue}},
      [&](std::size_t at) {
        if (++read > kMostScriptsRead) {
          result.ran_out = true;
          return false;
        }
        ++ThisThreadsSearchWork().tables;
        const Bank bank = BankOf(window, at);
        const std::size_t in_bank = at % kBankSize;
        for (Engine engine : {Engine::kGoldSilver, Engine::kCrystal}) {
          if (std::optional<PickupOperands> operands = ReadPickupScript(bank, in_bank, engine)) {
            (engine == Engine::kGoldSilver ? result.gold_silver : result.crystal)
                .push_back({at, std::move(*operands)});
          }
        }
        return true;
      });
  return result;
}

StarterPlaces FindScripts(const ImageFile& image, SearchWindow& window) {
  for (const EnglishPlaces& known : {kGoldSilverPlaces, kCrystalPlaces}) {
    if (std::optional<StarterPlaces> places = AtKnownPlaces(image, known)) return *places;
  }
  const SearchResult found = Search(window.Bytes());
  if (found.ran_out) return {};
  std::optional<StarterPlaces> places;
  if (found.crystal.empty()) {
    places = PlacesOf(FoundBy::kSearch, Engine::kGoldSilver, found.gold_silver);
  } else if (found.gold_silver.empty()) {
    places = PlacesOf(FoundBy::kSearch, Engine::kCrystal, found.crystal);
  }
  return places.value_or(StarterPlaces{});
}

}  // namespace

std::uint64_t StarterPlaces::SpeciesOffset(std::size_t slot) const {
  return found() ? operands[slot].give_species : SlotTable[slot].species_offset;
}

std::uint64_t StarterPlaces::LevelOffset(std::size_t slot) const {
  return found() ? operands[slot].give_level : SlotTable[slot].level_offset;
}

StarterPlaces FindStarters(const ImageFile& image) {
  SearchWindow window(image);
  return FindStarters(image, window);
}

StarterPlaces FindStarters(const ImageFile& image, SearchWindow& window) {
  StarterPlaces places = FindScripts(image, window);
  if (places.found()) {
    for (const PickupOperands& script : places.operands) {
      for (const auto& [from, to] : script.read) {
        places.held.push_back(HoldBytes(image, from, to));
      }
    }
    places.rival = FindRivalTeam(image, window, places.scripts);
  } else if (image.size() >= kMinImageSize) {
    for (std::size_t i = 0; i < kSlotCount; ++i) {
      places.held.push_back(HoldBytes(image, places.SpeciesOffset(i), places.SpeciesOffset(i) + 2));
    }
  }
  return places;
}

std::string DescribeImage(const CartridgeHeader& header, const StarterPlaces& places) {
  if (!GameName(header).empty() || !places.found()) return DescribeGame(header);
  const char* engine = places.engine == Engine::kCrystal ? "a Crystal-based image "
                                                         : "a Gold- or Silver-based image ";
  return engine + Quoted(PrintableTitle(header));
}

std::string DescribePlaces(const StarterPlaces& places) {
  const std::string at = HexOffset(places.scripts[0]) + ", " + HexOffset(places.scripts[1]) +
                         " and " + HexOffset(places.scripts[2]);
  switch (places.found_by) {
    case FoundBy::kKnownPlace:
      return "Starters at the usual places, " + at;
    case FoundBy::kSearch:
      return "Starters found by searching, at " + at;
    case FoundBy::kNotFound:
      break;
  }
  return "The starters of this image were not found, so a save may overwrite something else";
}

}  // namespace tavirn
