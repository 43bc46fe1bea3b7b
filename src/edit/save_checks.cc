/*
 * Decides, without writing anything, what a save may do with the image as loaded. OptionsOffered
 * is the one source for which extras are open, and ChosenOptions filters the person's choices
 * through it.
 */
#include "edit/save_checks.h"

#include "edit/save_report.h"
#include "edit/status_text.h"

namespace tavirn {

OfferedOptions OptionsOffered(const StarterPlaces* places) {
  OfferedOptions options;
  if (places == nullptr) {
    options.lab.reason = "Available once a Gold, Silver or Crystal image is loaded";
    options.rival.reason = RivalUnavailableText(nullptr);
    return options;
  }
  options.lab.offered = places->found();
  if (!options.lab.offered) options.lab.reason = LabUnavailableText();
  // A rival's team found without the starters is still not offered.
  options.rival.offered = places->found() && places->rival.found;
  if (!options.rival.offered) options.rival.reason = RivalUnavailableText(places);
  return options;
}

SaveOptions ChosenOptions(const StarterPlaces& places, bool update_lab, bool update_rival) {
  const OfferedOptions offered = OptionsOffered(&places);
  SaveOptions options;
  options.update_lab = update_lab && offered.lab.offered;
  options.update_rival = update_rival && offered.rival.offered;
  // Set from the places alone, so the caller has to have asked before it saves with these options.
  options.write_when_not_found = !places.found();
  return options;
}

SaveStep CheckBeforeSave(const std::string& file, const StarterPlaces& places, FieldCheck fields) {
  SaveStep step;
  // Moved first, so the checks below read step.fields and not the parameter.
  step.fields = std::move(fields);
  if (!places.changeable()) {
    step.next = SaveStep::Next::kRefuse;
    step.message = CannotChangeRefusal(file);
  } else if (!step.fields.ok()) {
    step.next = SaveStep::Next::kRefuse;
    step.message = FieldsRefusal(step.fields.Lines().For(Audience::kWindow));
  } else if (!places.found()) {
    step.next = SaveStep::Next::kAsk;
  }
  return step;
}

}  // namespace tavirn
