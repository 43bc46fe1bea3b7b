#include "game/starter_places.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "game/byte_scan.h"
#include "game/search_work.h"
#include "image/starter_error.h"

namespace tavirn {

namespace {

// The slot table's starter bytes are the hand-over bytes of the English
// Gold and Silver scripts.
static_assert(kGoldSilverPlaces.scripts[0] + kGiveSpecies == 0x1800F6);
static_assert(kGoldSilverPlaces.scripts[1] + kGiveSpecies == 0x180138);
static_assert(kGoldSilverPlaces.scripts[2] + kGiveSpecies == 0x180174);

// The cartridge header and the code before it hold no scripts; keeping the
// search past them also keeps every starter byte clear of the checksum.
constexpr std::size_t kSearchStart = 0x150;

std::optional<StarterPlaces> AtKnownPlaces(const ImageFile& image, const EnglishPlaces& known) {
  std::uint64_t first = known.scripts.front();
  std::uint64_t end = known.scripts.back() + kScriptLength;
  if (end > image.size()) return std::nullopt;
  std::vector<std::uint8_t> bytes(end - first);
  image.ReadAt(first, bytes);
  for (std::uint64_t script : known.scripts) {
    std::span<const std::uint8_t> at(bytes.data() + (script - first), kScriptLength);
    if (!MatchesScript(at, known.engine)) return std::nullopt;
  }
  return StarterPlaces{FoundBy::kKnownPlace, known.engine, known.scripts, {}, {}};
}

// Every script of each engine in `window`, in file order.
struct SearchResult {
  std::vector<std::uint64_t> gold_silver;
  std::vector<std::uint64_t> crystal;
};

SearchResult Search(std::span<const std::uint8_t> window) {
  SearchResult result;
  if (window.size() < kSearchStart + kScriptLength) return result;
  // Command bytes both engines' scripts share rule out most places before
  // the whole shape is compared; the last one also keeps the scan to places
  // where a whole script fits.
  ForEachPlaceWhere(
      window, kSearchStart,
      {{0, 0x31, 0x31},
       {3, 0x09, 0x09},
       {9, 0x48, 0x48},
       {18, 0x47, 0x47},
       {23, 0x08, 0x08},
       {36, 0x40, 0x40},
       {47, 0x2D, 0x2D},
       {kScriptLength - 1, 0x00, 0xFF}},
      [&](std::size_t at) {
        ++ThisThreadsSearchWork().tables;
        if (std::optional<Engine> engine = ScriptEngine(window.subspan(at, kScriptLength))) {
          (*engine == Engine::kGoldSilver ? result.gold_silver : result.crystal).push_back(at);
        }
        return true;
      });
  return result;
}

StarterPlaces FindScripts(const ImageFile& image, SearchWindow& window) {
  for (const EnglishPlaces& known : {kGoldSilverPlaces, kCrystalPlaces}) {
    if (std::optional<StarterPlaces> places = AtKnownPlaces(image, known)) return *places;
  }
  SearchResult found = Search(window.Bytes());
  auto three_apart = [](const std::vector<std::uint64_t>& at) {
    // Overlapping matches would have the save write one script's species
    // into another's commands.
    return at.size() == kSlotCount && at[1] - at[0] >= kScriptLength &&
           at[2] - at[1] >= kScriptLength;
  };
  StarterPlaces places;
  if (found.crystal.empty() && three_apart(found.gold_silver)) {
    places = {FoundBy::kSearch, Engine::kGoldSilver, {}, {}, {}};
    std::copy(found.gold_silver.begin(), found.gold_silver.end(), places.scripts.begin());
  } else if (found.gold_silver.empty() && three_apart(found.crystal)) {
    places = {FoundBy::kSearch, Engine::kCrystal, {}, {}, {}};
    std::copy(found.crystal.begin(), found.crystal.end(), places.scripts.begin());
  }
  return places;
}

}  // namespace

std::uint64_t StarterPlaces::SpeciesOffset(std::size_t slot) const {
  return found() ? scripts[slot] + kGiveSpecies : SlotTable[slot].species_offset;
}

std::uint64_t StarterPlaces::LevelOffset(std::size_t slot) const {
  return found() ? scripts[slot] + kGiveLevel : SlotTable[slot].level_offset;
}

StarterPlaces FindStarters(const ImageFile& image) {
  SearchWindow window(image);
  return FindStarters(image, window);
}

StarterPlaces FindStarters(const ImageFile& image, SearchWindow& window) {
  StarterPlaces places = FindScripts(image, window);
  if (places.found()) {
    for (std::uint64_t script : places.scripts) {
      places.held.push_back(HoldBytes(image, {}, script, kScriptLength));
    }
    places.rival = FindRivalTeam(image, window, places.scripts);
  } else if (image.size() >= kMinImageSize) {
    for (std::size_t i = 0; i < kSlotCount; ++i) {
      places.held.push_back(HoldBytes(image, {}, places.SpeciesOffset(i), 2));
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
