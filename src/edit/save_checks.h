// What every front end decides the same way around a save: which options it
// offers for the loaded image, and the checks before a save or a patch, in
// their order. The window, the page and the command line each read these
// results and show them their own way.

#ifndef TAVIRN_EDIT_SAVE_CHECKS_H_
#define TAVIRN_EDIT_SAVE_CHECKS_H_

#include <string>

#include "edit/field_check.h"
#include "edit/save_plan.h"
#include "game/starters/starter_places.h"
#include "image/wording.h"

namespace tavirn {

struct OfferedOption {
  bool offered = false;
  std::string reason;  // Why it is not, where it is not.
};

struct OfferedOptions {
  OfferedOption lab;    // Also update the lab's picture, cry and name.
  OfferedOption rival;  // Also update the rival's team.
};

// The options for the image whose places a load found, or, before any image
// is loaded (`places` null), none.
OfferedOptions OptionsOffered(const StarterPlaces* places);

// The options a save takes from those the person chose, keeping only those
// offered; where the starters were not found, a save that goes on writes at
// the English Gold places, which the person has agreed to by then.
SaveOptions ChosenOptions(const StarterPlaces& places, bool update_lab, bool update_rival);

// What comes next before a save or a patch.
struct SaveStep {
  enum class Next { kRefuse, kAsk, kSave };
  Next next = Next::kSave;
  Wording message = "";  // kRefuse: why.
  FieldCheck fields;     // The fields' check; its errors where they refused.
};

// The checks in their order: an image that cannot be changed is refused,
// whatever the fields say; then fields that do not convert; then, where the
// starters were not found, the person is asked (NotFoundQuestion) before
// writing. `file` is the name refusals give the image.
SaveStep CheckBeforeSave(const std::string& file, const StarterPlaces& places, FieldCheck fields);

}  // namespace tavirn

#endif  // TAVIRN_EDIT_SAVE_CHECKS_H_
