#include "edit/save_plan.h"

#include <map>
#include <set>
#include <string>

#include "edit/field_text.h"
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

void ThrowTooShort(const ImageFile& image) {
  const std::string file = Quoted(image.shown());
  const std::string size = Decimal(image.size());
  const std::string least = Decimal(kMinImageSize);
  throw StarterError(ForAudience(
      Fill(Tr("{1} is {2} bytes long, but a Gold or Silver image needs at least {3} bytes. "
              "Choose the complete game image; nothing was changed."),
           {file, size, least}),
      Fill(Tr("{1} is {2} bytes long, but a Gold or Silver image needs at least {3} bytes. "
              "Name the complete game image; nothing was changed."),
           {file, size, least})));
}

namespace {

// `writes` without those that leave a byte as it is: each offset once, at
// its first place, with the value the last write to it leaves.
std::vector<ByteWrite> OnlyChanges(const ImageFile& image, const std::vector<ByteWrite>& writes) {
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

std::string NotFoundRefusal(const std::string& path) {
  return Fill(Tr("Tavirn did not find the starters in {1}, so nothing was saved: in this image "
                 "the bytes at the English Gold and Silver places may belong to something else."),
              {Quoted(path)});
}

Wording ChangedSinceLoadText(const std::string& path) {
  return Wording(Fill(Tr("{1} has changed since it was loaded, so its starters may no longer be "
                         "where Tavirn found them. Nothing was saved."),
                      {Quoted(path)}) +
                 " ") +
         ReloadAdvice();
}

std::string CannotChangeRefusal(const std::string& path) {
  return Fill(Tr("Tavirn cannot find the starters in {1}, so it cannot change it. Nothing was "
                 "saved."),
              {Quoted(path)});
}

void CheckChangeable(const std::string& path, const StarterPlaces& places) {
  if (!places.changeable()) throw StarterError(CannotChangeRefusal(path));
}

std::string UnreadableLineRefusal(const std::string& file, Species species) {
  return Fill(Tr("Tavirn cannot tell how {1} evolves in {2}: its evolution table holds a kind of "
                 "evolution Tavirn does not know there, so the rival cannot be given that line. "
                 "Nothing was saved; choose another creature for that ball, or save without the "
                 "rival's option."),
              {SpeciesCalled(species), file});
}

std::string RivalLeftAsItWas(const std::array<StarterSlot, kSlotCount>& slots,
                             const StarterPlaces& places) {
  const SpeciesNumbers numbers = places.numbers();
  std::vector<std::string> left;
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    const Species species = slots[i].species;
    if (!numbers.IsCreature(species))
      left.push_back(SlotCaption(i) + " (" + FormatSpecies(species) + ")");
  }
  std::string text;
  if (!left.empty()) {
    text = Fill(TrN("{1} holds no creature the rival can take, so his battles with that ball "
                    "were left as they were.",
                    "{1} hold no creature the rival can take, so his battles with those balls "
                    "were left as they were.",
                    left.size()),
                {Listed(left)});
  }
  if (!places.rival.lyra.empty()) {
    if (!text.empty()) text += " ";
    text +=
        Tr("Lyra's battle in the lab follows the ball she takes; her later battles were left "
           "as they were.");
  }
  return text;
}

std::vector<ByteWrite> PlanSave(const ImageFile& image, const StarterPlaces& places,
                                const std::array<StarterSlot, kSlotCount>& slots,
                                const SaveOptions& options) {
  const std::string file = Quoted(image.shown());
  if (!places.found() && image.size() < kMinImageSize) ThrowTooShort(image);
  CheckChangeable(image.shown(), places);
  if (!places.found() && !options.write_when_not_found) {
    throw StarterError(NotFoundRefusal(image.shown()));
  }
  if (!places.found() && options.update_lab) {
    throw StarterError(Fill(Tr("Tavirn did not find the lab scripts in {1}, so it cannot update "
                               "the lab's picture, cry and name. Nothing was saved; save without "
                               "that option to change only the starter bytes."),
                            {file}));
  }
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
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    writes.push_back({places.LevelOffset(i), slots[i].level});
  }
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    if (slots[i].item) writes.push_back({places.ItemOffset(i), *slots[i].item});
  }
  if (options.update_rival) {
    std::array<Species, kSlotCount> balls{};
    for (std::size_t i = 0; i < kSlotCount; ++i) balls[i] = slots[i].species;
    const RivalChange rival = RivalTeamWrites(image, places.rival, balls);
    if (rival.unreadable != 0) throw StarterError(UnreadableLineRefusal(file, rival.unreadable));
    writes.insert(writes.end(), rival.writes.begin(), rival.writes.end());
  }
  for (const ByteWrite& write : ChecksumWrites(image, writes)) writes.push_back(write);
  return OnlyChanges(image, writes);
}

std::string SavedMessage(const std::string& name, std::size_t written) {
  if (written == 0) {
    return Fill(Tr("{1} already holds these values, so nothing was written."), {Quoted(name)});
  }
  return Fill(TrN("Saved! {1} byte written.", "Saved! {1} bytes written.", written),
              {Decimal(written)});
}

std::string NoPatchNeeded(const std::string& name) {
  return Fill(Tr("{1} already holds these values, so no patch was written."), {Quoted(name)});
}

}  // namespace tavirn
