// Everything the window shows about an image after loading it, read in one
// open: the cartridge header, where the starters and the rival's team are,
// their texts, the lab scripts, the species names and the picture tables. This is the load: what it
// finds is what a later save checks.

#ifndef TAVIRN_EDIT_IMAGE_SUMMARY_H_
#define TAVIRN_EDIT_IMAGE_SUMMARY_H_

#include <string>
#include <vector>

#include "edit/field_text.h"
#include "edit/image_item_names.h"
#include "edit/species_names.h"
#include "game/pictures/front_picture.h"
#include "game/starters/lab_scripts.h"
#include "game/starters/starter_places.h"
#include "image/cartridge_header.h"
#include "image/file_path.h"

namespace tavirn {

struct ImageSummary {
  StarterTexts starters;
  CartridgeHeader header;
  StarterPlaces places;
  LabScripts lab;
  SpeciesNames names;      // In the image's own language where it holds them.
  ItemNames items;         // Likewise, with which a starter may hold.
  std::string language;    // That language, where the header does not name it but the names do.
  PictureLayout pictures;  // Where the tables the pictures are drawn from are.
};

// Opens `path` read-only. Throws a Refusal for a file that cannot be
// read, and for one too short to hold the starters when they were not found.
ImageSummary InspectImage(const FilePath& file);

// What the lab asks of `slot`'s ball, as a person is told it beside the
// slot ("The lab asks: ELM: You'll take CYNDAQUIL, the fire POKéMON?"); empty
// where Tavirn cannot read the question.
std::string LabQuestionNote(const LabScripts& lab, std::size_t slot);

// Why the lab's option will not change `slot`'s question, where it holds
// one Tavirn reads but finds no creature's name in; else empty.
std::string QuestionUnchangedNote(const LabQuestions& questions, std::size_t slot);

// LabQuestionNote for the slot of a loaded image, with QuestionUnchangedNote
// on a line of its own where there is one.
std::string LabQuestionNote(const ImageSummary& summary, std::size_t slot);

// One line per slot whose four species bytes disagree, for example
// "Slot 2: the lab shows 9E but hands over 19".
std::vector<std::string> LabDisagreements(const LabScripts& lab);

}  // namespace tavirn

#endif  // TAVIRN_EDIT_IMAGE_SUMMARY_H_
