#include "edit/save_plan.h"

#include <string>

#include "game/lab_scripts.h"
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
  // The file may have been changed or replaced since it was loaded; the
  // bytes are written only where the load found them.
  if (FindStarters(image) != places) {
    throw StarterError(file +
                       " has changed since it was loaded, so its starters may no longer be "
                       "where Tavirn found them. Nothing was saved. Load the image again, then "
                       "save.");
  }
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
  for (const ByteWrite& write : ChecksumWrites(image, writes)) writes.push_back(write);
  return writes;
}

}  // namespace tavirn
