/*
 * Decides whether the lab and rival options can be offered for an image, giving a reason for each
 * one withheld.
 */
#include "edit/offered_options.h"

#include "edit/status_text.h"
#include "words/catalog.h"

namespace tavirn {

OfferedOptions OptionsOffered(const StarterPlaces* places) {
  OfferedOptions options;
  if (places == nullptr) {
    options.lab.reason = Tr("Available once a Gold, Silver or Crystal image is loaded");
    options.rival.reason = RivalUnavailableText(nullptr);
    return options;
  }
  options.lab.offered = places->found();
  if (!options.lab.offered) options.lab.reason = LabUnavailableText();
  // The rival's team alone is not enough: the starters must be found too.
  options.rival.offered = places->found() && places->rival.found;
  if (!options.rival.offered) options.rival.reason = RivalUnavailableText(places);
  return options;
}

}  // namespace tavirn
