// Which options every front end offers for the loaded image: the window
// and the page show them alike; a save itself (StarterSave) refuses an
// option the image does not allow, in words that say why.

#ifndef TAVIRN_EDIT_OFFERED_OPTIONS_H_
#define TAVIRN_EDIT_OFFERED_OPTIONS_H_

#include <string>

#include "game/starters/starter_places.h"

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

}  // namespace tavirn

#endif  // TAVIRN_EDIT_OFFERED_OPTIONS_H_
