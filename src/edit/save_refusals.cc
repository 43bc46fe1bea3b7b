/*
 * Builds the sentences that tell why a save was refused, by filling the numbered places of a
 * translated text. Most functions return the words and leave the throwing to the caller, as
 * PlanSave does with StarterError; ThrowTooShort throws by itself and never returns.
 */
#include "edit/save_refusals.h"

#include "edit/field_text.h"
#include "edit/species_names.h"
#include "edit/starter_error.h"
#include "image/file_advice.h"
#include "image/message_words.h"
#include "words/catalog.h"
#include "words/decimal.h"

namespace tavirn {

std::string NotFoundRefusal(const std::string& path) {
  return Fill(Tr("Tavirn did not find the starters in {1}, so nothing was saved: in this image "
                 "the bytes at the English Gold and Silver places may belong to something else."),
              {Quoted(path)});
}

Wording ChangedSinceLoadText(const std::string& path) {
  return ChangedSinceLoad(Tr("{1} has changed since it was loaded, so its starters may no longer "
                             "be where Tavirn found them. Nothing was saved."),
                          path);
}

std::string CannotChangeRefusal(const std::string& path) {
  return Fill(Tr("Tavirn cannot find the starters in {1}, so it cannot change it. Nothing was "
                 "saved."),
              {Quoted(path)});
}

std::string UnreadableLineRefusal(const std::string& file, Species species) {
  // `file` arrives already quoted, unlike the `path` of the functions above, so quoting it here
  // would double the marks.
  return Fill(Tr("Tavirn cannot tell how {1} evolves in {2}: its evolution table holds a kind of "
                 "evolution Tavirn does not know there, so the rival cannot be given that line. "
                 "Nothing was saved; choose another creature for that ball, or save without the "
                 "rival's option."),
              {SpeciesCalled(species), file});
}

void ThrowTooShort(const ImageFile& image) {
  const std::string file = Quoted(image.shown());
  const std::string size = Grouped(image.size());
  const std::string least = Grouped(kMinImageSize);
  // The first text is for the window, where a file is chosen, and the second for the command line,
  // where it is named; both share the same three values, so the numbers cannot differ between
  // them.
  throw StarterError(ForAudience(
      Fill(Tr("{1} is {2} bytes long, but a Gold or Silver image needs at least {3} bytes. "
              "Choose the complete game image; nothing was changed."),
           {file, size, least}),
      Fill(Tr("{1} is {2} bytes long, but a Gold or Silver image needs at least {3} bytes. "
              "Name the complete game image; nothing was changed."),
           {file, size, least})));
}

}  // namespace tavirn
