#include "edit/save_plan.h"

#include <string>

#include "edit/field_text.h"
#include "game/lab_scripts.h"
#include "game/rival_team.h"
#include "image/checksum.h"
#include "image/starter_error.h"

namespace tavirn {

void ThrowTooShort(const ImageFile& image) {
  throw StarterError(Quoted(image.path()) + " is " + std::to_string(image.size()) +
                     " bytes long, but a Gold or Silver image needs at least " +
                     std::to_string(kMinImageSize) +
                     " bytes. Choose the complete game image; nothing was changed.");
}

std::string NotFoundRefusal(const std::string& path) {
  return "Tavirn did not find the starters in " + Quoted(path) +
         ", so nothing was saved: in this image the bytes at the English Gold and Silver places "
         "may belong to something else.";
}

std::string RivalLeftAsItWas(const std::array<StarterSlot, kSlotCount>& slots) {
  std::vector<std::string> left;
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    if (!IsRivalSpecies(slots[i].species)) {
      left.push_back(std::string(SlotTable[i].caption) + " (" + FormatSpecies(slots[i].species) +
                     ")");
    }
  }
  if (left.empty()) return "";
  std::string names = left[0];
  for (std::size_t i = 1; i < left.size(); ++i) {
    names += (i + 1 == left.size() ? " and " : ", ") + left[i];
  }
  const bool one = left.size() == 1;
  return names + (one ? " holds" : " hold") +
         " no creature the rival can take, so his battles with " +
         (one ? "that ball" : "those balls") + " were left as they were.";
}

std::vector<ByteWrite> PlanSave(const ImageFile& image, const StarterPlaces& places,
                                const std::array<StarterSlot, kSlotCount>& slots,
                                const SaveOptions& options) {
  const std::string file = Quoted(image.path());
  if (!places.found() && !options.write_when_not_found) {
    throw StarterError(NotFoundRefusal(image.path()));
  }
  if (!places.found() && options.update_lab) {
    throw StarterError("Tavirn did not find the lab scripts in " + file +
                       ", so it cannot update the lab's picture, cry and name. Nothing was "
                       "saved; save without that option to change only the starter bytes.");
  }
  if (options.update_rival && !places.rival.found) {
    throw StarterError("Tavirn did not find the rival's team in " + file +
                       ", so it cannot update it. Nothing was saved; save without that option "
                       "to leave the rival as he is.");
  }
  // The file may have been changed or replaced since it was loaded; the
  // bytes are written only where the load found them. The rival's team
  // counts only for a save that writes it.
  const StarterPlaces now = FindStarters(image);
  if (now.found_by != places.found_by || now.engine != places.engine ||
      now.scripts != places.scripts) {
    throw StarterError(file +
                       " has changed since it was loaded, so its starters may no longer be "
                       "where Tavirn found them. Nothing was saved. Load the image again, then "
                       "save.");
  }
  if (options.update_rival && now.rival != places.rival) ThrowRivalChanged(image);
  if (!places.found() && image.size() < kMinImageSize) ThrowTooShort(image);

  std::vector<ByteWrite> writes;
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    if (options.update_lab) {
      for (std::uint64_t offset : LabSpeciesOffsets(places, i)) {
        writes.push_back({offset, slots[i].species});
      }
    }
    writes.push_back({places.SpeciesOffset(i), slots[i].species});
  }
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    writes.push_back({places.LevelOffset(i), slots[i].level});
  }
  if (options.update_rival) {
    std::array<std::uint8_t, kSlotCount> balls{};
    for (std::size_t i = 0; i < kSlotCount; ++i) balls[i] = slots[i].species;
    for (const ByteWrite& write : RivalTeamWrites(image, places.rival, balls)) {
      writes.push_back(write);
    }
  }
  for (const ByteWrite& write : ChecksumWrites(image, writes)) writes.push_back(write);
  return writes;
}

}  // namespace tavirn
