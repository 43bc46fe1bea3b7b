/*
 * Builds the sentences that tell a person what is loaded and why an option is unavailable.
 * StatusText gathers its parts in a fixed order, file and game first, then places, rival, lab
 * notes and ignored files, and joins them at the end. The functions for unavailable options take
 * it as given that the option is unavailable: they word a reason and do not test for it.
 */
#include "edit/status_text.h"

#include "edit/image_text.h"
#include "edit/species_names.h"
#include "words/catalog.h"
#include "words/decimal.h"

namespace tavirn {

std::string LabUnavailableText() {
  return Tr(
      "Unavailable: the lab scripts of this image were not found, so only the starter "
      "bytes can be changed");
}

std::string RivalUnavailableText(const StarterPlaces* places) {
  // The null test must come before any use of the pointer, and the starters are tested before the
  // rival because his team is not looked for without them.
  if (places == nullptr) {
    return Tr("Available once an image is loaded in which Tavirn finds the rival's team");
  }
  if (!places->found()) {
    return Tr(
        "Unavailable: the starters of this image were not found, so its rival's team was "
        "not looked for");
  }
  // Zero means no species stood in the way. For 0x9B the text reads "how Cyndaquil (9B) evolves".
  if (places->rival.unreadable != 0) {
    return Fill(Tr("Unavailable: Tavirn cannot tell how {1} evolves in this image, so the "
                   "rival's battles cannot be changed"),
                {SpeciesCalled(places->rival.unreadable)});
  }
  return Tr(
      "Unavailable: the rival's team of this image was not found, so his battles cannot "
      "be changed");
}

std::string RivalTeamText(const RivalPlaces& rival) {
  if (rival.unreadable == 0) return DescribeRival(rival);
  return Fill(Tr("Rival's team found, but Tavirn cannot tell how {1} evolves in this image, so "
                 "his battles cannot be changed"),
              {SpeciesCalled(rival.unreadable)});
}

std::string StatusText(const StatusFacts& facts) {
  std::vector<std::string> sentences;
  if (facts.file_name.empty()) {
    sentences.push_back(facts.menu
                            ? Tr("Choose File > Load to open a Gold, Silver or Crystal image")
                            : Tr("Choose Load to open a Gold, Silver or Crystal image"));
  } else {
    const std::string game = DescribeImage(facts.header, facts.places, facts.language);
    sentences.push_back(facts.unsaved
                            ? Fill(Tr("{1} — {2} — unsaved changes"), {facts.file_name, game})
                            : Fill(Tr("{1} — {2}"), {facts.file_name, game}));
    // Where the English releases keep them goes without saying.
    if (facts.places.found_by != FoundBy::kKnownPlace) {
      sentences.push_back(DescribePlaces(facts.places));
    }
    // Without starters there was no search for the rival, so the line leaves him out.
    if (facts.places.found()) sentences.push_back(RivalTeamText(facts.places.rival));
    for (const std::string& note : facts.lab_notes) sentences.push_back(note);
  }
  if (facts.ignored_files > 0) {
    // The count is above zero here, so the unsigned cast keeps its value.
    const auto ignored = static_cast<unsigned long>(facts.ignored_files);
    sentences.push_back(Fill(TrN("The other file named at start was ignored",
                                 "The {1} other files named at start were ignored", ignored),
                             {Decimal(ignored)}));
  }
  // Each part is a sentence without its full stop, like the lab notes.
  std::string text;
  for (const std::string& sentence : sentences) {
    // Parts A, B and C grow from "A" to "A. B" to "A. B. C", so no stop follows the last.
    text = text.empty() ? sentence : Fill(Tr("{1}. {2}"), {text, sentence});
  }
  return text;
}

}  // namespace tavirn
