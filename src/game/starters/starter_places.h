// The starters room answers where an image keeps its three starters, and
// all else a load finds with them: it gathers what the rooms below it
// read (the lab's scripts, the rival's team) into one result, StarterPlaces,
// and tells what the lab shows (lab_scripts.h).
//
// The load finds the three pick-up scripts and hands the result to the save
// and the window, so every part of the program agrees on where the bytes
// are. When no three scripts are found, the starter bytes are taken to be at
// the English Gold and Silver places of the slot table where a givepoke
// command stands at each; a save then writes there only when asked to.
// Anywhere else the image cannot be changed.

#ifndef TAVIRN_GAME_STARTERS_STARTER_PLACES_H_
#define TAVIRN_GAME_STARTERS_STARTER_PLACES_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/facts/engine.h"
#include "game/facts/headers.h"
#include "game/facts/slots.h"
#include "game/facts/species.h"
#include "game/items/held_items.h"
#include "game/lab/script_reader.h"
#include "game/pictures/base_stats.h"
#include "game/rival/rival_team.h"
#include "game/starters/lab_questions.h"
#include "game/starters/polished_eggs.h"
#include "image/byte_write.h"
#include "image/cartridge_header.h"
#include "image/held_bytes.h"
#include "image/image_file.h"
#include "image/search_window.h"
#include "scan/byte_pairs.h"

namespace tavirn {

enum class FoundBy {
  kNotFound,    // No three scripts of one engine.
  kKnownPlace,  // Where the English releases keep them.
  kSearch,      // Somewhere else, by searching the image.
};

struct StarterPlaces {
  FoundBy found_by = FoundBy::kNotFound;
  Engine engine = Engine::kGoldSilver;  // Meaningful only when found.
  // Where each slot's script starts, in slot order; zero when not found.
  std::array<std::uint64_t, kSlotCount> scripts{};
  // Where the rival's team is; looked for only when the scripts were found.
  RivalPlaces rival;
  // What reading each script gave: where its species and level are.
  std::array<PickupOperands, kSlotCount> operands{};
  // What a save relies on, as the load read it: the three scripts, or,
  // when they were not found, the starter bytes at the slot table's places.
  std::vector<HeldBytes> held;

  // Not found, but a givepoke command stands at each of the English Gold
  // and Silver places, so the bytes there can be the starters: a save
  // may write them once the user agrees. Elsewhere nothing can be changed.
  bool blind_writable = false;

  // Which items a starter may hold in this image.
  HeldItems held_items{};

  // How many species the image holds, as its base stats and names show:
  // 251, or 252 where a hack adds one; and where the base stats are, as
  // the count found them, for the pictures.
  Species species_count = kSpeciesCount;
  FoundBaseStats base_stats{};

  // Each ball's question, read once the image's names are known: a save
  // with the lab's option makes them name the balls' new creatures.
  LabQuestions questions{};

  // Polished Crystal's eggs of the starters the player did not take.
  PolishedEggs eggs{};

  // Where another ball's script names each slot's creature: in Polished
  // Crystal, Lyra names the one she takes.
  std::array<std::vector<std::uint64_t>, kSlotCount> named_elsewhere{};

  bool found() const { return found_by != FoundBy::kNotFound; }
  bool changeable() const { return found() || blind_writable; }

  // The starter bytes of `slot`: the hand-over command's species, level and
  // held item when found, the slot table's places otherwise.
  std::uint64_t SpeciesOffset(std::size_t slot) const;
  std::uint64_t LevelOffset(std::size_t slot) const;
  std::uint64_t ItemOffset(std::size_t slot) const;
  // The byte at `offset` as the load read it, for an offset of `held`:
  // the starter bytes and every operand of the scripts.
  std::uint8_t HeldByte(std::uint64_t offset) const;
  // The species operand at `offset` as the load read it, with the
  // extension bit of its form byte where the engine has one.
  Species HeldSpecies(std::uint64_t offset) const;
  // Adds to `writes` what puts `species` in the operand at `offset`: the
  // byte, and the form byte's extension bit where the engine has one, the
  // rest of that byte as it is.
  void WriteSpecies(std::uint64_t offset, Species species, std::vector<ByteWrite>& writes) const;
  // The species numbers the slots take.
  SpeciesNumbers numbers() const;
  // Whether each species operand found has a form byte after it.
  bool HasFormBytes() const;
  // The form byte of the creature `slot` hands over, where the engine has
  // one; 0 otherwise.
  std::uint8_t FormByte(std::size_t slot) const;

  bool operator==(const StarterPlaces&) const = default;
};

// Looks where the English releases keep the scripts (their bank), then
// searches the first kSearchLimit bytes once. Found only when exactly three
// scripts of one engine open alike, checking one event and going to one
// place when it is set, and what a save writes lies in one script's own
// commands.
// Then looks for the rival's team the same way.
StarterPlaces FindStarters(const ImageFile& image);
StarterPlaces FindStarters(const ImageFile& image, SearchWindow& window);

// What the search for the scripts starts from, in Polished Crystal's image
// (`polished`) or another: the event check that opens each, beside the
// jump to the chosen branch.
BytePair ScriptOpening(bool polished);

// The engine whose tables to look in: that of the scripts, where they were
// found, or else of the game the header names.
Engine EngineOf(const CartridgeHeader& header, const StarterPlaces& places);

}  // namespace tavirn

#endif  // TAVIRN_GAME_STARTERS_STARTER_PLACES_H_
