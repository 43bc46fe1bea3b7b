// What every front end tells a person around a save, made in one place so
// that all say it in the same words, each in its reader's: the refusal of
// fields, the question before a save where the starters were not found,
// and what a save or a patch did.

#ifndef TAVIRN_EDIT_SAVE_REPORT_H_
#define TAVIRN_EDIT_SAVE_REPORT_H_

#include <array>
#include <cstddef>
#include <string>

#include "edit/save_plan.h"
#include "game/facts/slots.h"
#include "words/wording.h"

namespace tavirn {

// The message of fields that cannot be saved: `lines`, one a field, under
// the sentence that says nothing was saved.
Wording FieldsRefusal(const Wording& lines);

// Whether to write where the starters of the image shown as `name` were
// not found: what that risks, then the question, for a save or a patch.
std::string NotFoundQuestion(const std::string& name, bool patch);

// After a save that wrote `written` bytes of `name`: "Saved!", or, with an
// option on or when nothing was written, what SavedMessage says; then what
// the rival's option left as it was. The command line, whose every save
// may have options, always tells the count.
Wording SaveReport(const std::string& name, std::size_t written, const SaveOptions& options,
                   const std::array<StarterSlot, kSlotCount>& slots, const StarterPlaces& places);

// After a patch of `image_name` saved as `patch_name` that changes
// `changed` bytes; when it changes none, that no patch was written.
Wording PatchReport(const std::string& patch_name, const std::string& image_name,
                    std::size_t changed, const SaveOptions& options,
                    const std::array<StarterSlot, kSlotCount>& slots, const StarterPlaces& places);

// What a save with the rival's option leaves as it was: a sentence naming
// each slot whose ball holds no creature the rival can take, and where
// Lyra's lab battle follows (Polished Crystal), that her later ones stay;
// or empty.
std::string RivalLeftAsItWas(const std::array<StarterSlot, kSlotCount>& slots,
                             const StarterPlaces& places);

// What a person is told after a save of the file shown as `name` that
// wrote `written` bytes: "Saved! 5 bytes written.", or that nothing was
// written because every byte already held its value.
std::string SavedMessage(const std::string& name, std::size_t written);

// What a person is told when a patch of `name` would change nothing.
std::string NoPatchNeeded(const std::string& name);

}  // namespace tavirn

#endif  // TAVIRN_EDIT_SAVE_REPORT_H_
