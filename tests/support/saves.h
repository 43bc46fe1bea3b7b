// Saves for the tests, made of the library's own parts: the texts parsed
// as the fields' check parses numbers (exactly as FormatSpecies writes
// them, levels in decimal, items as LookUpItem takes them, without the
// image's names), then written by SaveSlots, the one writer every front
// end's save ends in. A test of what a front end takes drives StarterSave.

#ifndef TAVIRN_TESTS_SUPPORT_SAVES_H_
#define TAVIRN_TESTS_SUPPORT_SAVES_H_

#include <cstddef>
#include <string>

#include "edit/field_text.h"
#include "edit/save_plan.h"
#include "game/starters/starter_places.h"
#include "image/file_path.h"

namespace tavirn::test {

// The nine field texts of the image at `path`, as its load reads them.
StarterTexts LoadStarters(const std::string& path);

// Checks every text first (FieldsRefused names each that does not convert)
// and whether the image can be changed at all, then saves them where the
// load found the starters (`places`). Returns the bytes written.
std::size_t SaveStarters(const FilePath& file, const StarterTexts& texts,
                         const StarterPlaces& places, const SaveOptions& options = {});

// The same where no load came first: texts no engine takes are refused
// before the file is opened, in the words of the engines whose species
// are bytes; then the image is loaded and its own numbers count.
std::size_t SaveStarters(const FilePath& file, const StarterTexts& texts,
                         const SaveOptions& options = {});

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_SUPPORT_SAVES_H_
