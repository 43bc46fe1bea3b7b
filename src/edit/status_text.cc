#include "edit/status_text.h"

#include "edit/image_text.h"
#include "edit/species_names.h"

namespace tavirn {

std::string LabUnavailableText() {
  return "Unavailable: the lab scripts of this image were not found, so only the starter "
         "bytes can be changed";
}

std::string RivalUnavailableText(const StarterPlaces* places) {
  if (places == nullptr) {
    return "Available once an image is loaded in which Tavirn finds the rival's team";
  }
  if (!places->found()) {
    return "Unavailable: the starters of this image were not found, so its rival's team was not "
           "looked for";
  }
  if (places->rival.unreadable != 0) {
    return "Unavailable: Tavirn cannot tell how " + SpeciesCalled(places->rival.unreadable) +
           " evolves in this image, so the rival's battles cannot be changed";
  }
  return "Unavailable: the rival's team of this image was not found, so his battles cannot be "
         "changed";
}

std::string RivalTeamText(const RivalPlaces& rival) {
  if (rival.unreadable == 0) return DescribeRival(rival);
  return "Rival's team found, but Tavirn cannot tell how " + SpeciesCalled(rival.unreadable) +
         " evolves in this image, so his battles cannot be changed";
}

std::string StatusText(const StatusFacts& facts) {
  std::vector<std::string> sentences;
  if (facts.file_name.empty()) {
    sentences.push_back(std::string(facts.menu ? "Choose File > Load" : "Choose Load") +
                        " to open a Gold, Silver or Crystal image");
  } else {
    std::string first =
        facts.file_name + " \u2014 " + DescribeImage(facts.header, facts.places, facts.language);
    if (facts.unsaved) first += " \u2014 unsaved changes";
    sentences.push_back(first);
    // Where the English releases keep them goes without saying.
    if (facts.places.found_by != FoundBy::kKnownPlace) {
      sentences.push_back(DescribePlaces(facts.places));
    }
    if (facts.places.found()) sentences.push_back(RivalTeamText(facts.places.rival));
    for (const std::string& note : facts.lab_notes) sentences.push_back(note);
  }
  if (facts.ignored_files == 1) {
    sentences.push_back("The other file named at start was ignored");
  } else if (facts.ignored_files > 1) {
    sentences.push_back("The " + std::to_string(facts.ignored_files) +
                        " other files named at start were ignored");
  }
  // Each part is a sentence without its full stop, like the lab notes.
  std::string text;
  for (const std::string& sentence : sentences) {
    if (!text.empty()) text += ". ";
    text += sentence;
  }
  return text;
}

}  // namespace tavirn
