/*
 * Puts together the messages shown before and after a save or a patch, in one wording for the
 * window and one for the command line where the two differ. SaveReport and PatchReport start with
 * the result, then add a note on the lab's questions and one on the rival, each empty when its
 * option is off or there is nothing to tell. The notes are worked out afresh from the slots and
 * places, not handed over by the save, so both must be the ones the save was planned with.
 */
#include "edit/save_report.h"

#include "edit/field_text.h"
#include "edit/species_names.h"
#include "edit/starter_error.h"
#include "game/starters/lab_questions.h"
#include "image/message_words.h"
#include "words/catalog.h"
#include "words/decimal.h"

namespace tavirn {

namespace {

// What the rival's option left of his battles as they were, as a paragraph
// to add to a message; empty when nothing.
Wording RivalNote(const SaveOptions& options, const std::array<StarterSlot, kSlotCount>& slots,
                  const StarterPlaces& places) {
  if (!options.update_rival) return "";
  const std::string left = RivalLeftAsItWas(slots, places);
  // The window sets the note off with a blank line; the command line just starts a new line.
  return left.empty() ? Wording("") : ForAudience("\n\n" + left, "\n" + left);
}

// What the lab's option made of each ball's question, as a paragraph to add
// to a message: what each changed one now asks, and why one that should
// have changed was left; empty when nothing.
Wording QuestionsNote(const SaveOptions& options, const std::array<StarterSlot, kSlotCount>& slots,
                      const StarterPlaces& places) {
  if (!options.update_lab) return "";
  // The same call with the same arguments as in PlanSave, so these outcomes describe the questions
  // that the plan wrote.
  const QuestionChange change = RewriteQuestions(places.questions, BallSpecies(slots));
  std::string text;
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    const QuestionOutcome& outcome = change.outcomes[i];
    // Compares the creature held at the load with the one chosen. With places loaded again after
    // the save the two would be equal, and the lines about questions left as they were would
    // vanish.
    const bool new_creature = places.HeldSpecies(places.SpeciesOffset(i)) != slots[i].species;
    std::string line;
    using Kind = QuestionOutcome::Kind;
    // A changed question is always reported. One that was left is reported only if its ball got a
    // new creature, because otherwise its old words still fit. A question that needed no change
    // adds no line.
    if (outcome.changed && outcome.kind == Kind::kNamed) {
      line = Fill(Tr("The lab's question for ball {1} now reads: {2}"),
                  {Decimal(i + 1), Quoted(outcome.shown)});
    } else if (outcome.changed && outcome.kind == Kind::kWithoutType) {
      line = Fill(Tr("The lab's question for ball {1} now reads: {2} It leaves out the type, "
                     "which has no room."),
                  {Decimal(i + 1), Quoted(outcome.shown)});
    } else if (outcome.kind == Kind::kNoRoom && new_creature) {
      line = Fill(Tr("The lab's question for ball {1} was left as it was: the questions have no "
                     "room for its new words."),
                  {Decimal(i + 1)});
    } else if (outcome.kind == Kind::kNoName && new_creature) {
      line = Fill(Tr("The lab's question for ball {1} was left as it was: Tavirn finds no "
                     "creature's name in it."),
                  {Decimal(i + 1)});
    } else if (outcome.kind == Kind::kUnnamed && new_creature) {
      line = Fill(Tr("The lab's question for ball {1} was left as it was: the image has no name "
                     "for its creature."),
                  {Decimal(i + 1)});
    }
    // The line break goes between lines only: with lines for balls 1 and 3, the text is the first,
    // a break, then the third.
    if (!line.empty()) text += (text.empty() ? "" : "\n") + line;
  }
  return text.empty() ? Wording("") : ForAudience("\n\n" + text, "\n" + text);
}

}  // namespace

Wording FieldsRefusal(const Wording& lines) {
  // `lines` may itself differ by reader, so each version is filled with the lines meant for the
  // same audience.
  return ForAudience(
      Fill(Tr("Nothing was saved. Please correct these fields, then save again:\n\n{1}"),
           {lines.For(Audience::kWindow)}),
      Fill(Tr("Nothing was saved. Correct these values, then run the command again:\n{1}"),
           {lines.For(Audience::kCommandLine)}));
}

std::string NotFoundQuestion(const std::string& name, bool patch) {
  return Fill(patch ? Tr("Tavirn did not find the starters in {1}. In this image the starter "
                         "bytes at the places English Gold and Silver use may belong to something "
                         "else, and writing them may damage the game.\n\nMake a patch that "
                         "writes the starter bytes there anyway?")
                    : Tr("Tavirn did not find the starters in {1}. In this image the starter "
                         "bytes at the places English Gold and Silver use may belong to something "
                         "else, and writing them may damage the game.\n\nWrite the starter "
                         "bytes there anyway?"),
              {Quoted(name)});
}

Wording SaveReport(const std::string& name, std::size_t written, const SaveOptions& options,
                   const std::array<StarterSlot, kSlotCount>& slots, const StarterPlaces& places) {
  // With an option on, the count tells how much more the save wrote.
  const std::string counted = SavedMessage(name, written);
  // The window's version. After 5 bytes with no option on, the window says "Saved!" and the
  // command line "Saved! 5 bytes written."; after 0 bytes both say that the file already holds the
  // values.
  const std::string saved =
      written == 0 || options.update_lab || options.update_rival ? counted : Tr("Saved!");
  return ForAudience(saved, counted) + QuestionsNote(options, slots, places) +
         RivalNote(options, slots, places);
}

Wording PatchReport(const std::string& patch_name, const std::string& image_name,
                    std::size_t changed, const SaveOptions& options,
                    const std::array<StarterSlot, kSlotCount>& slots, const StarterPlaces& places) {
  // Returns before the notes are added, so a patch that changes nothing gets this sentence alone,
  // whereas SaveReport adds its notes even to a count of 0.
  if (changed == 0) return NoPatchNeeded(image_name);
  return Wording(Fill(Tr("Patch saved as {1}. {2} was not changed."),
                      {Quoted(patch_name), Quoted(image_name)})) +
         QuestionsNote(options, slots, places) + RivalNote(options, slots, places);
}

// Does not look at the options: it answers as if the rival's option were on, so a caller must
// check that first, as RivalNote does.
std::string RivalLeftAsItWas(const std::array<StarterSlot, kSlotCount>& slots,
                             const StarterPlaces& places) {
  const SpeciesNumbers numbers = places.numbers();
  std::vector<std::string> left;
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    const Species species = slots[i].species;
    // Asks the image's own numbering, since which numbers stand for creatures can differ from one
    // image to another.
    if (!numbers.IsCreature(species))
      left.push_back(Fill(Tr("{1} ({2})"), {SlotCaption(i), FormatSpecies(species)}));
  }
  std::string text;
  if (!left.empty()) {
    // TrN picks the singular or plural sentence by the number of slots listed, not by the number
    // of battles.
    text = Fill(TrN("{1} holds no creature the rival can take, so his battles with that ball "
                    "were left as they were.",
                    "{1} hold no creature the rival can take, so his battles with those balls "
                    "were left as they were.",
                    left.size()),
                {Listed(left)});
  }
  // Independent of the slots: this sentence appears whenever the image has such battles, after a
  // space if the one above is there too.
  if (!places.rival.lyra.empty()) {
    if (!text.empty()) text += " ";
    text +=
        Tr("Lyra's battle in the lab follows the ball she takes; her later battles were left "
           "as they were.");
  }
  return text;
}

std::string SavedMessage(const std::string& name, std::size_t written) {
  // Zero gets its own sentence, which names the file; the counted one below does not use `name`.
  if (written == 0) {
    return Fill(Tr("{1} already holds these values, so nothing was written."), {Quoted(name)});
  }
  return Fill(TrN("Saved! {1} byte written.", "Saved! {1} bytes written.", written),
              {Grouped(written)});
}

std::string NoPatchNeeded(const std::string& name) {
  return Fill(Tr("{1} already holds these values, so no patch was written."), {Quoted(name)});
}

}  // namespace tavirn
