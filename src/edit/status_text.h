// The words the window and the browser page show about an image, made in
// one place so that both say the same: the status line, and why an option
// is unavailable.

#ifndef TAVIRN_EDIT_STATUS_TEXT_H_
#define TAVIRN_EDIT_STATUS_TEXT_H_

#include <string>
#include <vector>

#include "game/starters/starter_places.h"
#include "image/cartridge_header.h"

namespace tavirn {

struct StatusFacts {
  std::string file_name;  // Empty until an image has been loaded.
  CartridgeHeader header;
  std::string language;  // Where the names show it and the header does not.
  StarterPlaces places;
  bool unsaved = false;
  std::vector<std::string> lab_notes;  // Slots whose lab bytes disagree.
  int ignored_files = 0;               // Further files named at start.
  bool menu = true;  // Load is a menu item, as in the window; else a control of its own.
};

// Which file is loaded, what game it is, where its starters are, whether
// there are unsaved edits, and anything about the image the user should
// know: sentences joined by ". ", without a last full stop.
std::string StatusText(const StatusFacts& facts);

// Why the lab option is unavailable for this image.
std::string LabUnavailableText();

// Whether the rival's team was found, where it was searched for, or why
// it cannot be changed: a sentence without its full stop.
std::string RivalTeamText(const RivalPlaces& rival);

// Why the rival's option is unavailable: before any image is loaded
// (`places` null), or for the image whose places the load found.
std::string RivalUnavailableText(const StarterPlaces* places);

}  // namespace tavirn

#endif  // TAVIRN_EDIT_STATUS_TEXT_H_
