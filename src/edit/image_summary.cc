#include "edit/image_summary.h"

#include "edit/field_text.h"
#include "edit/save_plan.h"
#include "edit/save_refusals.h"
#include "edit/starter_file.h"
#include "game/facts/engine.h"
#include "game/facts/headers.h"
#include "game/facts/species.h"
#include "game/items/held_items.h"
#include "game/names/item_names.h"
#include "game/names/name_table.h"
#include "game/pictures/base_stats.h"
#include "game/pictures/picture_tables.h"
#include "game/pictures/polished_picture_tables.h"
#include "game/search/banked_pointers.h"
#include "game/starters/load_searches.h"
#include "image/search_window.h"
#include "words/catalog.h"
#include "words/decimal.h"

namespace tavirn {

ImageSummary InspectImage(const FilePath& file) {
  ImageFile image(file, ImageFile::Mode::kRead);
  ImageSummary summary;
  summary.header = ReadCartridgeHeader(image);
  // One read of the image serves every search the load makes, and one
  // pass over it finds the places most of them start from.
  SearchWindow window(image);
  PrepareLoadSearches(window, summary.header);
  summary.places = FindStarters(image, window);
  // Without the scripts the fields show the slot table's bytes, which a file
  // this short does not hold.
  if (!summary.places.found() && image.size() < kMinImageSize) ThrowTooShort(image);
  summary.starters = ReadStarterTexts(summary.places);
  summary.lab = ReadLabScripts(summary.places);
  const bool polished = summary.places.found() && summary.places.engine == Engine::kPolishedCrystal;
  const SpeciesNumbers& numbers = summary.places.numbers();
  summary.names = SpeciesNames(numbers);
  std::optional<NameTable> table = FindNameTable(image, window, summary.header, polished);
  if (table) {
    // A hack's species past the releases' have their names after theirs.
    for (Species more = kSpeciesCount + 1; !polished && more <= numbers.last_creature; ++more) {
      const std::optional<std::string> name = NameOf(image, *table, more);
      if (!name) break;
      table->names.push_back(*name);
    }
    summary.names = SpeciesNames(table->names, table->egg, table->kana, numbers);
    summary.language = table->language;
  }
  summary.places.questions =
      FindLabQuestions(image, summary.places, summary.header,
                       table ? table->spellings : std::vector<std::vector<std::uint8_t>>{});
  summary.lab.questions = ShownQuestions(summary.places.questions);
  // The questions' bytes are among those a save relies on, and so are
  // Polished Crystal's eggs.
  for (const HeldBytes& held : summary.places.questions.Held()) summary.places.held.push_back(held);
  if (polished) {
    summary.places.eggs = FindPolishedEggs(image, window.Bytes());
    for (const HeldBytes& held : summary.places.eggs.held) summary.places.held.push_back(held);
  }
  const std::optional<ItemNameTable> items = FindItemNames(image, window, summary.header, polished);
  // What each number is as a held item, as the image's own names tell it:
  // the save judges items by the same kinds.
  if (items) summary.places.held_items = WithOwnNames(summary.places.held_items, *items);
  const char region = summary.header.code.size() == 4 ? summary.header.code.back() : 'E';
  summary.items = ItemNames(items ? &*items : nullptr, summary.places.held_items,
                            EngineOf(summary.header, summary.places), region);
  if (polished) {
    summary.pictures = FindPolishedPictureLayout(window);
  } else {
    // Looked for whether or not the starters were found, so that a hack
    // whose scripts are rewritten still shows its creatures.
    // The base stats as the count of species found them, where it looked.
    const bool looked = summary.places.found();
    summary.pictures = FindPictureLayout(image, window, EngineOf(summary.header, summary.places),
                                         looked ? &summary.places.base_stats : nullptr);
    summary.pictures.creatures = numbers.last_creature;
  }
  image.Close();
  return summary;
}

std::string LabQuestionNote(const LabScripts& lab, std::size_t slot) {
  if (slot >= kSlotCount || lab.questions[slot].empty()) return "";
  return Fill(Tr("The lab asks: {1}"), {lab.questions[slot]});
}

std::string QuestionUnchangedNote(const LabQuestions& questions, std::size_t slot) {
  if (slot >= kSlotCount) return "";
  const std::optional<LabQuestion>& question = questions.balls[slot];
  if (!question || question->named != 0) return "";
  return Fill(Tr("Tavirn will not change the question at ball {1}: it names no creature Tavirn "
                 "finds."),
              {Decimal(slot + 1)});
}

std::string LabQuestionNote(const ImageSummary& summary, std::size_t slot) {
  std::string note = LabQuestionNote(summary.lab, slot);
  const std::string unchanged = QuestionUnchangedNote(summary.places.questions, slot);
  if (!note.empty() && !unchanged.empty()) note += "\n" + unchanged;
  return note;
}

std::vector<std::string> LabDisagreements(const LabScripts& lab) {
  std::vector<std::string> notes;
  if (!lab.found) return notes;  // The bytes would be something else entirely.
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    const LabSlot& s = lab.slots[i];
    // The first of picture, cry and name that differs is what the player
    // notices; reporting one per slot keeps the line short.
    for (Species shown : s.shown) {
      if (shown != s.handed_over) {
        notes.push_back(Fill(Tr("Slot {1}: the lab shows {2} but hands over {3}"),
                             {Decimal(i + 1), FormatSpecies(shown), FormatSpecies(s.handed_over)}));
        break;
      }
    }
  }
  return notes;
}

}  // namespace tavirn
