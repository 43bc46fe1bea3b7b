// The refusals of a save, one sentence each, in the words every front end
// shows: the starters not found, the file changed since the load, nothing
// in it that a save can change, a rival's line Tavirn cannot read, and a
// file too short to be an image.

#ifndef TAVIRN_EDIT_SAVE_REFUSALS_H_
#define TAVIRN_EDIT_SAVE_REFUSALS_H_

#include <string>

#include "game/facts/species.h"
#include "image/image_file.h"
#include "words/wording.h"

namespace tavirn {

// Why a save of `path`, whose starters were not found, writes nothing
// unless the user agrees.
std::string NotFoundRefusal(const std::string& path);

// The refusal of a save whose image no longer holds, where the load read
// them, the bytes the save relies on.
Wording ChangedSinceLoadText(const std::string& path);

// The refusal of a save of `path`, whose image holds nothing a save can
// change.
std::string CannotChangeRefusal(const std::string& path);

// The refusal of the rival's option where a line it needs, that of
// `species`, holds an evolution of a kind Tavirn does not know, in the
// file shown as `file` (quoted).
std::string UnreadableLineRefusal(const std::string& file, Species species);

// The refusal of an image too short to hold the slot table's bytes.
[[noreturn]] void ThrowTooShort(const ImageFile& image);

}  // namespace tavirn

#endif  // TAVIRN_EDIT_SAVE_REFUSALS_H_
