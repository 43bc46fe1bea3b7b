#include "game/starters/starter_places.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "game/facts/engine.h"
#include "game/facts/english_places.h"
#include "game/facts/headers.h"
#include "game/facts/script_commands.h"
#include "game/facts/species.h"
#include "game/items/held_items.h"
#include "game/lab/script_reader.h"
#include "game/search/byte_scan.h"
#include "game/search/search_work.h"
#include "game/starters/species_count.h"
#include "image/file_error.h"

namespace tavirn {

namespace {

// Scripts run from a bank that is switched in, never from bank 0, which
// holds the header and the code; keeping the search past it also keeps
// every starter byte clear of the checksum.
constexpr std::size_t kSearchStart = kBankSize;

// A pick-up script found: where it starts, what reading it gave with the
// bytes it read, and how it opens: the event it checks and where it goes
// when that is set.
struct FoundScript {
  std::uint64_t at;
  Engine engine;
  PickupOperands operands;
  std::vector<HeldBytes> held;
  std::uint16_t event;
  BankedAddress when_set;
};

// The script at `bytes[at]` of `bank`, when it opens as the lab's do
// (checkevent, then iftrue: the way out for a player who has chosen
// already) and reads as a pick-up script of `engine`.
std::optional<FoundScript> ReadFoundScript(const Bank& bank, std::size_t at, Engine engine) {
  const ScriptCommands& ops = CommandsOf(engine);
  if (at + kScriptOpening > bank.bytes.size() || bank.bytes[at] != ops.checkevent ||
      bank.bytes[at + kChosenBranchAt] != ops.chosen_branch) {
    return std::nullopt;
  }
  std::optional<PickupOperands> operands = ReadPickupScript(bank, at, engine);
  if (!operands) return std::nullopt;
  std::vector<HeldBytes> held;
  for (const auto& [from, to] : operands->read) {
    held.push_back(HoldBytesOf(bank.bytes, bank.FileOffset(0), from, to));
  }
  return FoundScript{
      bank.FileOffset(at),        engine,
      std::move(*operands),       std::move(held),
      WordAt(bank.bytes, at + 1), BankedAddress{bank.number, WordAt(bank.bytes, at + 4)}};
}

// Every offset a save of `script` may write.
std::vector<std::uint64_t> WrittenBy(const PickupOperands& script) {
  std::vector<std::uint64_t> written{script.give_species, script.give_level, script.give_item};
  for (const auto* kind : {&script.pictures, &script.cries, &script.names, &script.others_names}) {
    for (std::uint64_t offset : *kind) {
      written.push_back(offset);
      if (script.form_bytes) written.push_back(offset + 1);
    }
  }
  if (script.form_bytes) written.push_back(script.give_species + 1);
  return written;
}

bool InRead(const PickupOperands& script, std::uint64_t offset) {
  return std::any_of(script.read.begin(), script.read.end(), [&](const auto& stretch) {
    return offset >= stretch.first && offset < stretch.second;
  });
}

// The object operand at `offset` of one of the balls' scripts, as read.
std::uint8_t HeldObject(const FoundScript& script, std::uint64_t offset) {
  return HeldByte(script.held, offset).value_or(0);
}

// Where each ball's creature is named by the script of another, as Lyra
// names the one she takes: the script's second hidden object is her ball,
// the one another script hides first. False where her names lead to no one
// other ball.
bool MapOthersNames(const std::array<const FoundScript*, kSlotCount>& balls,
                    StarterPlaces& places) {
  for (const FoundScript* script : balls) {
    const PickupOperands& own = script->operands;
    if (own.others_names.empty()) continue;
    const std::uint8_t taken = HeldObject(*script, own.hidden[1]);
    std::optional<std::size_t> slot;
    for (std::size_t i = 0; i < kSlotCount; ++i) {
      const FoundScript* other = balls[i];
      const std::vector<std::uint64_t>& hides = other->operands.hidden;
      if (other == script || hides.empty() || HeldObject(*other, hides.front()) != taken) continue;
      if (slot) return false;
      slot = i;
    }
    if (!slot) return false;
    auto& names = places.named_elsewhere[*slot];
    names.insert(names.end(), own.others_names.begin(), own.others_names.end());
  }
  return true;
}

// The three balls' scripts among `found`, in file order: those that open
// alike, checking one event and going to one place when it is set, when
// exactly one such three of one engine is there. The scripts share what
// they lead to, but what a save writes must lie in one script's own
// commands, or a save would write one ball's species into another's.
std::optional<StarterPlaces> BallScriptsAmong(FoundBy found_by,
                                              const std::vector<FoundScript>& found) {
  // Those that open alike, in file order within each group.
  std::map<std::tuple<std::uint16_t, std::uint64_t, std::uint16_t>, std::vector<const FoundScript*>>
      groups;
  for (const FoundScript& script : found) {
    groups[{script.event, script.when_set.bank, script.when_set.address}].push_back(&script);
  }
  std::optional<std::array<const FoundScript*, kSlotCount>> balls;
  for (const auto& entry : groups) {
    const std::vector<const FoundScript*>& group = entry.second;
    if (group.size() != kSlotCount) continue;
    const bool one_engine = std::all_of(group.begin(), group.end(), [&](const FoundScript* s) {
      return s->engine == group.front()->engine;
    });
    if (!one_engine) continue;
    if (balls) return std::nullopt;
    balls = {group[0], group[1], group[2]};
  }
  if (!balls) return std::nullopt;
  for (const FoundScript* script : *balls) {
    for (std::uint64_t offset : WrittenBy(script->operands)) {
      for (const FoundScript* other : *balls) {
        if (other != script && InRead(other->operands, offset)) return std::nullopt;
      }
    }
  }
  StarterPlaces places{found_by, (*balls)[0]->engine, {}, {}, {}, {}};
  if (!MapOthersNames(*balls, places)) return std::nullopt;
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    places.scripts[i] = (*balls)[i]->at;
    places.operands[i] = (*balls)[i]->operands;
    places.held.insert(places.held.end(), (*balls)[i]->held.begin(), (*balls)[i]->held.end());
  }
  // The scripts share what they lead to: each byte read is held once.
  places.held = MergeHeld(std::move(places.held));
  return places;
}

std::optional<StarterPlaces> AtKnownPlaces(const ImageFile& image, Engine engine,
                                           const std::array<std::uint64_t, kSlotCount>& scripts) {
  std::vector<std::uint8_t> storage;
  std::uint64_t read = ~std::uint64_t{0};
  Bank bank;
  std::vector<FoundScript> found;
  // What the readings may cover: from the bank's start to past the last.
  const std::size_t reach =
      BankedAddress::Of(*std::max_element(scripts.begin(), scripts.end())).InBank() +
      kMostScriptBytes;
  for (std::uint64_t script : scripts) {
    const BankedAddress place = BankedAddress::Of(script);
    if (place.bank != read) {
      read = place.bank;
      bank = ReadBank(image, read, storage, reach);
    }
    std::optional<FoundScript> at = ReadFoundScript(bank, place.InBank(), engine);
    if (!at) return std::nullopt;
    found.push_back(std::move(*at));
  }
  return BallScriptsAmong(FoundBy::kKnownPlace, found);
}

// The most places the search reads as scripts: many scripts open with
// checkevent and iftrue, but no image has thousands.
constexpr std::size_t kMostScriptsRead = 8192;

// Every place in `window` that reads as a pick-up script of one of
// `engines`, which open alike, in file order; nothing when the search ran
// out.
std::optional<std::vector<FoundScript>> Search(SearchWindow& search,
                                               std::span<const Engine> engines) {
  const std::span<const std::uint8_t> window = search.Bytes();
  std::vector<FoundScript> found;
  std::size_t read = 0;
  bool ran_out = false;
  const ScriptCommands& ops = CommandsOf(engines.front());
  const std::uint8_t check = ops.checkevent, branch = ops.chosen_branch;
  // The opening ScriptOpening gives.
  ForEachPlaceWhere(search, kSearchStart, {{0, check, check}, {kChosenBranchAt, branch, branch}},
                    [&](std::size_t at) {
                      if (++read > kMostScriptsRead) {
                        ran_out = true;
                        return false;
                      }
                      ++ThisThreadsSearchWork().tables;
                      const Bank bank = BankOf(window, at);
                      for (Engine engine : engines) {
                        if (std::optional<FoundScript> script =
                                ReadFoundScript(bank, BankedAddress::Of(at).InBank(), engine)) {
                          found.push_back(std::move(*script));
                        }
                      }
                      return true;
                    });
  if (ran_out) return std::nullopt;
  return found;
}

// Gold and Silver's engine and Crystal's open their scripts alike.
constexpr Engine kByteEngines[] = {Engine::kGoldSilver, Engine::kCrystal};
constexpr Engine kPolishedEngine[] = {Engine::kPolishedCrystal};

StarterPlaces FindScripts(const ImageFile& image, SearchWindow& window) {
  // Polished Crystal's scripts are read only in an image whose header says
  // it is that release; older ones keep their scripts otherwise.
  const bool polished = IsPolishedCrystal(ReadCartridgeHeader(image));
  std::vector<std::pair<Engine, std::array<std::uint64_t, kSlotCount>>> known;
  if (polished) {
    known.push_back({Engine::kPolishedCrystal, kPolishedPlaces.scripts});
    for (const auto& scripts : kPolishedTranslatedScripts) {
      known.push_back({Engine::kPolishedCrystal, scripts});
    }
  } else {
    known.push_back({Engine::kGoldSilver, kGoldSilverPlaces.scripts});
    known.push_back({Engine::kCrystal, kCrystalPlaces.scripts});
  }
  for (const auto& [engine, scripts] : known) {
    if (std::optional<StarterPlaces> places = AtKnownPlaces(image, engine, scripts)) {
      return *places;
    }
  }
  const std::optional<std::vector<FoundScript>> found =
      polished ? Search(window, kPolishedEngine) : Search(window, kByteEngines);
  if (!found) return {};
  return BallScriptsAmong(FoundBy::kSearch, *found).value_or(StarterPlaces{});
}

}  // namespace

BytePair ScriptOpening(bool polished) {
  const ScriptCommands& ops = CommandsOf(polished ? kPolishedEngine[0] : kByteEngines[0]);
  return {ops.checkevent, kChosenBranchAt, ops.chosen_branch};
}

std::uint64_t StarterPlaces::SpeciesOffset(std::size_t slot) const {
  return found() ? operands[slot].give_species : SlotTable[slot].species_offset;
}

std::uint8_t StarterPlaces::HeldByte(std::uint64_t offset) const {
  return tavirn::HeldByte(held, offset).value_or(0);
}

bool StarterPlaces::HasFormBytes() const { return found() && CommandsOf(engine).form_bytes; }

Species StarterPlaces::HeldSpecies(std::uint64_t offset) const {
  if (!HasFormBytes()) return HeldByte(offset);
  return SpeciesNumbersOf(engine).Of(HeldByte(offset), HeldByte(offset + 1));
}

void StarterPlaces::WriteSpecies(std::uint64_t offset, Species species,
                                 std::vector<ByteWrite>& writes) const {
  writes.push_back({offset, static_cast<std::uint8_t>(species & 0xFF)});
  if (HasFormBytes()) {
    writes.push_back({offset + 1, SpeciesNumbersOf(engine).FormFor(species, HeldByte(offset + 1))});
  }
}

std::uint8_t StarterPlaces::FormByte(std::size_t slot) const {
  return HasFormBytes() ? HeldByte(operands[slot].give_species + 1) : 0;
}

SpeciesNumbers StarterPlaces::numbers() const {
  if (!found()) return kByteSpecies;
  SpeciesNumbers numbers = SpeciesNumbersOf(engine);
  // A hack may add a species, which its base stats and names show.
  if (engine != Engine::kPolishedCrystal) numbers.last_creature = species_count;
  return numbers;
}

Engine EngineOf(const CartridgeHeader& header, const StarterPlaces& places) {
  if (places.found()) return places.engine;
  return GameOf(header) == Game::kCrystal ? Engine::kCrystal : Engine::kGoldSilver;
}

std::uint64_t StarterPlaces::LevelOffset(std::size_t slot) const {
  return found() ? operands[slot].give_level : SlotTable[slot].level_offset;
}

std::uint64_t StarterPlaces::ItemOffset(std::size_t slot) const {
  return found() ? operands[slot].give_item : SlotTable[slot].level_offset + 1;
}

StarterPlaces FindStarters(const ImageFile& image) {
  SearchWindow window(image);
  return FindStarters(image, window);
}

StarterPlaces FindStarters(const ImageFile& image, SearchWindow& window) {
  StarterPlaces places = FindScripts(image, window);
  places.held_items = FindHeldItems(image, places.found() ? places.engine : Engine::kGoldSilver);
  if (places.found()) {
    std::array<Species, kSlotCount> balls{};
    for (std::size_t i = 0; i < kSlotCount; ++i) {
      balls[i] = places.HeldSpecies(places.SpeciesOffset(i));
    }
    // The rival's bytes must never be among the scripts'.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> scripts;
    for (const PickupOperands& operands : places.operands) {
      scripts.insert(scripts.end(), operands.read.begin(), operands.read.end());
    }
    if (places.engine != Engine::kPolishedCrystal) {
      places.base_stats.table = FindBaseStats(
          image, window, places.engine, places.base_stats.searched, &places.base_stats.records);
      places.species_count = CountSpecies(image, window, places.base_stats);
    }
    places.rival =
        FindRivalTeam(image, window, scripts, balls, places.engine, places.species_count);
  } else if (image.size() >= kMinImageSize) {
    // Each slot's command byte, species, level and held item.
    places.blind_writable = true;
    for (std::size_t i = 0; i < kSlotCount; ++i) {
      const std::uint64_t species = places.SpeciesOffset(i);
      places.held.push_back(HoldBytes(image, species - 1, species + 3));
      places.blind_writable =
          places.blind_writable && places.held.back().bytes[0] == kGoldSilverCommands.givepoke;
    }
    if (!places.blind_writable) places.held.clear();
  }
  return places;
}

}  // namespace tavirn
