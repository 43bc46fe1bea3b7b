// Reading the three starters from a game image and writing them back.
//
// Both routines open the file by path, touch only the bytes they need and
// close it again before returning; nothing stays open between calls. Every
// failure throws StarterError, and a save that throws has changed nothing.

#ifndef TAVIRN_STARTER_STARTER_FILE_H_
#define TAVIRN_STARTER_STARTER_FILE_H_

#include <array>
#include <cstddef>
#include <string>

#include "starter/field_text.h"
#include "starter/image_file.h"
#include "starter/slot_table.h"

namespace tavirn {

// The six field texts of the image at `path`, which is opened read-only, so
// a write-protected image can be viewed.
StarterTexts LoadStarters(const std::string& path);

// The same, from an image that is already open.
StarterTexts ReadStarterTexts(const ImageFile& image);

// Turns all six texts into bytes, or throws StarterError naming every field
// that does not convert, in slot order.
std::array<StarterSlot, kSlotCount> ParseStarterTexts(const StarterTexts& texts);

struct SaveOptions {
  // Also write each species into the lab's picture, cry and name commands so
  // the lab shows the creature it hands over.
  bool update_lab = false;
};

// Checks every text first, then patches the species bytes of slots 1..3 and
// then their level bytes in place, syncs and closes. Returns the number of
// bytes written. The file is never truncated, lengthened, created or
// replaced, so it keeps its identity, owner, permissions and links.
std::size_t SaveStarters(const std::string& path, const StarterTexts& texts,
                         SaveOptions options = {});

}  // namespace tavirn

#endif  // TAVIRN_STARTER_STARTER_FILE_H_
