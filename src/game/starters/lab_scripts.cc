/*
 * Turns the operand offsets already gathered in StarterPlaces into the species each lab script
 * presents, decoding them from the bytes held there and not from the image. Both functions rest on
 * one offset list, so a slot's `shown` entries line up with LabSpeciesOffsets.
 */
#include "game/starters/lab_scripts.h"

namespace tavirn {

LabScripts ReadLabScripts(const StarterPlaces& places) {
  LabScripts lab;
  if (!places.found()) return lab;
  lab.found = true;
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    const PickupOperands& script = places.operands[i];
    LabSlot& slot = lab.slots[i];
    slot.handed_over = places.HeldSpecies(script.give_species);
    for (std::uint64_t offset : LabSpeciesOffsets(places, i)) {
      slot.shown.push_back(places.HeldSpecies(offset));
    }
    // Each reading has at least one picture and one cry.
    slot.picture = places.HeldSpecies(script.pictures.front());
    slot.cry = places.HeldSpecies(script.cries.front());
    // A script without a name operand counts as agreeing with its hand-over, so comparing the two
    // finds no mismatch.
    slot.name = script.names.empty() ? slot.handed_over : places.HeldSpecies(script.names.front());
  }
  return lab;
}

std::vector<std::uint64_t> LabSpeciesOffsets(const StarterPlaces& places, std::size_t slot) {
  const PickupOperands& script = places.operands[slot];
  std::vector<std::uint64_t> offsets = script.pictures;
  offsets.insert(offsets.end(), script.cries.begin(), script.cries.end());
  offsets.insert(offsets.end(), script.names.begin(), script.names.end());
  // These offsets lie in another ball's script, not in this slot's own.
  const std::vector<std::uint64_t>& elsewhere = places.named_elsewhere[slot];
  offsets.insert(offsets.end(), elsewhere.begin(), elsewhere.end());
  return offsets;
}

}  // namespace tavirn
