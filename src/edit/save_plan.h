// What a save writes, worked out before anything is written: the same plan
// serves a save in place and a patch that makes the same change.

#ifndef TAVIRN_EDIT_SAVE_PLAN_H_
#define TAVIRN_EDIT_SAVE_PLAN_H_

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/facts/slots.h"
#include "game/starters/starter_places.h"
#include "image/byte_write.h"
#include "image/image_file.h"
#include "words/wording.h"

namespace tavirn {

struct SaveOptions {
  // Also write each species into the lab's picture, cry and name, so the lab
  // shows the creature it hands over, and make each ball's question name it
  // and its type. Only for images whose starters were found.
  bool update_lab = false;
  // Also give the rival, in each of his battles, the creature from the ball
  // he takes, at the stage of its line that battle calls for. Only for
  // images whose rival's team was found.
  bool update_rival = false;
  // Write at the English Gold and Silver places even though the starters of
  // this image were not found there, once the user has agreed to.
  bool write_when_not_found = false;
};

// Checks that `image` is still as the load found it (`places`) and may be
// written as `options` ask, then gives the writes of the save in order,
// leaving out every byte that already holds its value: for each slot the
// lab bytes, if asked for, and the species; then the lab's questions, if
// asked for; then the levels; then the held
// items, where the fields have them; then the
// rival's bytes, if asked for; last the cartridge's global checksum, moved
// by what the other writes change, so that a checksum that was right stays
// right. Empty when the image already holds every value. Throws
// a Refusal, naming the file and what to do, otherwise.
std::vector<ByteWrite> PlanSave(const ImageFile& image, const StarterPlaces& places,
                                const std::array<StarterSlot, kSlotCount>& slots,
                                const SaveOptions& options);

// The species of each ball, as `slots` give them.
std::array<Species, kSlotCount> BallSpecies(const std::array<StarterSlot, kSlotCount>& slots);

// Throws StarterError, naming `path`, when `places` leave nothing in the
// image that a save can change: before any field is looked at, since no
// text could make such a save right.
void CheckChangeable(const std::string& path, const StarterPlaces& places);

}  // namespace tavirn

#endif  // TAVIRN_EDIT_SAVE_PLAN_H_
