/*
 * Works out which bytes a save must write, without writing any itself. PlanSave goes through its
 * refusals, then gathers the writes for the lab, the balls, the rival and last the checksum in one
 * list, where a later write to an offset overrides an earlier one. OnlyChanges then cuts that list
 * down to the bytes that differ from the image. The places come from an earlier load, so the bytes
 * they rely on are compared with the image before any write is gathered. A refusal at any step
 * throws, so the caller never gets part of a plan.
 */
#include "edit/save_plan.h"

#include <map>
#include <set>
#include <string>

#include "edit/field_text.h"
#include "edit/save_refusals.h"
#include "edit/species_names.h"
#include "edit/starter_error.h"
#include "game/evolutions/evolutions.h"
#include "game/facts/species.h"
#include "game/rival/rival_team.h"
#include "game/starters/lab_scripts.h"
#include "image/checksum.h"
#include "image/file_advice.h"
#include "image/message_words.h"
#include "words/catalog.h"
#include "words/decimal.h"
#include "words/wording.h"

namespace tavirn {

namespace {

// `writes` without those that leave a byte as it is: each offset once, at
// its first place, with the value the last write to it leaves.
std::vector<ByteWrite> OnlyChanges(const ImageFile& image, const std::vector<ByteWrite>& writes) {
  // The last value for an offset decides: if offset 10 is written with 5 and then 7, an image
  // holding 7 there gets no change, and one holding 5 gets a single change to 7.
  const std::map<std::uint64_t, std::uint8_t> final_values = FinalValues(writes);
  std::vector<ByteWrite> changes;
  std::set<std::uint64_t> done;
  for (const ByteWrite& write : writes) {
    if (!done.insert(write.offset).second) continue;
    const std::uint8_t value = final_values.at(write.offset);
    if (image.ReadByte(write.offset) != value) changes.push_back({write.offset, value});
  }
  return changes;
}

}  // namespace

std::array<Species, kSlotCount> BallSpecies(const std::array<StarterSlot, kSlotCount>& slots) {
  std::array<Species, kSlotCount> balls{};
  for (std::size_t i = 0; i < kSlotCount; ++i) balls[i] = slots[i].species;
  return balls;
}

void CheckChangeable(const std::string& path, const StarterPlaces& places) {
  if (!places.changeable()) throw StarterError(CannotChangeRefusal(path));
}

std::vector<ByteWrite> PlanSave(const ImageFile& image, const StarterPlaces& places,
                                const std::array<StarterSlot, kSlotCount>& slots,
                                const SaveOptions& options) {
  const std::string file = Quoted(image.shown());
  // Tested before CheckChangeable, so that a short file is refused with its size and the size
  // needed, not with the general sentence.
  if (!places.found() && image.size() < kMinImageSize) ThrowTooShort(image);
  CheckChangeable(image.shown(), places);
  // The user's consent lifts this refusal alone: the lab option is still refused below when the
  // places were not found.
  if (!places.found() && !options.write_when_not_found) {
    throw StarterError(NotFoundRefusal(image.shown()));
  }
  if (!places.found() && options.update_lab) {
    throw StarterError(Fill(Tr("Tavirn did not find the lab scripts in {1}, so it cannot update "
                               "the lab's picture, cry and name. Nothing was saved; save without "
                               "that option to change only the starter bytes."),
                            {file}));
  }
  // Zero means no unreadable line; any other value is the species whose line it is. Tested before
  // `found`, so that the message can name that species.
  if (options.update_rival && places.rival.unreadable != 0) {
    throw StarterError(UnreadableLineRefusal(file, places.rival.unreadable));
  }
  if (options.update_rival && !places.rival.found) {
    throw StarterError(Fill(Tr("Tavirn did not find the rival's team in {1}, so it cannot update "
                               "it. Nothing was saved; save without that option to leave the "
                               "rival as he is."),
                            {file}));
  }
  // The file may have been changed or replaced since it was loaded: the
  // bytes the save reads and writes must be as the load read them. The
  // rival's team counts only for a save that writes it.
  if (!StillHeld(image, places.held)) throw StarterError(ChangedSinceLoadText(image.shown()));
  if (options.update_rival && !StillHeld(image, places.rival.held)) ThrowRivalChanged(image);

  std::vector<ByteWrite> writes;
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    if (options.update_lab) {
      for (std::uint64_t offset : LabSpeciesOffsets(places, i)) {
        places.WriteSpecies(offset, slots[i].species, writes);
      }
    }
    places.WriteSpecies(places.SpeciesOffset(i), slots[i].species, writes);
  }
  if (options.update_lab) {
    const QuestionChange questions = RewriteQuestions(places.questions, BallSpecies(slots));
    writes.insert(writes.end(), questions.writes.begin(), questions.writes.end());
    // Each egg follows the ball whose creature it names, where one ball
    // holds that creature.
    for (std::uint64_t egg : places.eggs.species) {
      // HeldSpecies answers from `places`, which the writes gathered above do not alter, so egg
      // and balls are matched by their old creatures even though new ones are already planned.
      const Species named = places.HeldSpecies(egg);
      std::size_t holding = 0, ball = 0;
      for (std::size_t i = 0; i < kSlotCount; ++i) {
        if (places.HeldSpecies(places.SpeciesOffset(i)) == named) ++holding, ball = i;
      }
      // If two balls hold the egg's creature, `holding` is 2 and there is no telling which to
      // follow; if none does, it is 0. Either way the egg stays as it is.
      if (holding == 1) places.WriteSpecies(egg, slots[ball].species, writes);
    }
  }
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    writes.push_back({places.LevelOffset(i), slots[i].level});
  }
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    if (slots[i].item) writes.push_back({places.ItemOffset(i), *slots[i].item});
  }
  if (options.update_rival) {
    const RivalChange rival = RivalTeamWrites(image, places.rival, BallSpecies(slots));
    // The earlier check used what the load found; this one depends on the species now chosen for
    // the balls, so it can only come after RivalTeamWrites has run.
    if (rival.unreadable != 0) throw StarterError(UnreadableLineRefusal(file, rival.unreadable));
    writes.insert(writes.end(), rival.writes.begin(), rival.writes.end());
  }
  // Must follow every other write, since the checksum is worked out from them. The call is made
  // once, before the first push_back, so it does not see its own writes.
  for (const ByteWrite& write : ChecksumWrites(image, writes)) writes.push_back(write);
  return OnlyChanges(image, writes);
}

}  // namespace tavirn
