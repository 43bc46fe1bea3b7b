/*
 * Reads the species bytes at fixed distances from each script's start, and gives the file offsets
 * of those outside the starter bytes.
 */
#include "game/lab_scripts.h"

namespace tavirn {

LabScripts ReadLabScripts(const ImageFile& image, const StarterPlaces& places) {
  LabScripts lab;
  // The slots stay zero here, so a caller must check `found` before using them.
  if (!places.found()) return lab;
  lab.found = true;
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    std::array<std::uint8_t, kScriptLength> script{};
    image.ReadAt(places.scripts[i], script);
    lab.slots[i] = {script[kPictureSpecies], script[kCrySpecies], script[kNameSpecies],
                    script[kGiveSpecies]};
  }
  return lab;
}

std::array<std::uint64_t, 3> LabSpeciesOffsets(const StarterPlaces& places, std::size_t slot) {
  std::uint64_t script = places.scripts[slot];
  return {script + kPictureSpecies, script + kCrySpecies, script + kNameSpecies};
}

}  // namespace tavirn
