// The whole load of an image given as bytes (up to the 8 MiB a load
// searches), as it stands and with the header of each engine set on the
// same bytes, so that every engine's reading is reached. Besides crashes,
// it stops where a load's result breaks what the program relies on:
// - where the starters are found, the fields show the bytes at their places;
// - every place the load gives lies inside the image, and every byte it
//   holds for a later save is the byte the image holds there;
// - the searches' work stays within the bounds the crafted images hold;
// - a load of the same bytes twice gives the same result.

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "edit/image_summary.h"
#include "fuzz/fuzz_support.h"
#include "game/facts/species.h"
#include "game/search/search_work.h"
#include "game/starters/lab_scripts.h"
#include "image/cartridge_header.h"
#include "image/search_window.h"
#include "support/polished_image.h"
#include "support/same_load.h"
#include "support/temp_image.h"
#include "support/work_bounds.h"

namespace tavirn {
namespace {

using fuzz::Check;
using Bytes = std::vector<std::uint8_t>;

bool Inside(const Bytes& image, std::uint64_t offset, std::uint64_t length = 1) {
  return offset <= image.size() && length <= image.size() - offset;
}

bool AllInside(const Bytes& image, const std::vector<std::uint64_t>& offsets) {
  for (std::uint64_t offset : offsets) {
    if (!Inside(image, offset)) return false;
  }
  return true;
}

// Every held stretch inside the image and as the image holds it.
bool HeldAsInImage(const Bytes& image, const std::vector<HeldBytes>& held) {
  for (const HeldBytes& stretch : held) {
    if (!Inside(image, stretch.offset, stretch.bytes.size())) return false;
    for (std::size_t i = 0; i < stretch.bytes.size(); ++i) {
      if (image[stretch.offset + i] != stretch.bytes[i]) return false;
    }
  }
  return true;
}

void CheckPlaces(const Bytes& image, const ImageSummary& summary) {
  const StarterPlaces& places = summary.places;
  Check(HeldAsInImage(image, places.held), "the starters' held bytes are the image's");
  if (!places.changeable()) {
    Check(summary.starters == StarterTexts{}, "an image that cannot be changed shows no values");
    Check(!places.rival.found, "a rival found without the starters");
    return;
  }
  const bool polished = places.found() && places.engine == Engine::kPolishedCrystal;
  for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
    const std::uint64_t species = places.SpeciesOffset(slot);
    const std::uint64_t level = places.LevelOffset(slot);
    const std::uint64_t item = places.ItemOffset(slot);
    Check(Inside(image, species) && Inside(image, level) && Inside(image, item),
          "a slot's bytes lie inside the image");
    Species value = image[species];
    if (polished) {
      Check(Inside(image, species + 1), "a species' form byte lies inside the image");
      if ((image[species + 1] & kPolishedSpecies.extension_bit) != 0) value |= 0x100;
    }
    const SlotTexts& texts = summary.starters.slots[slot];
    Check(texts.species == FormatSpecies(value), "the species field shows the image's byte");
    Check(texts.level == FormatLevel(image[level]), "the level field shows the image's byte");
    Check(texts.item == FormatItem(image[item]), "the item field shows the image's byte");
    Check(AllInside(image, places.named_elsewhere[slot]), "another ball's names lie inside");
  }
  if (!places.found()) return;
  for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
    const PickupOperands& operands = places.operands[slot];
    Check(Inside(image, places.scripts[slot]), "a script starts inside the image");
    for (const std::vector<std::uint64_t>* offsets :
         {&operands.pictures, &operands.cries, &operands.names, &operands.hidden,
          &operands.others_names}) {
      Check(AllInside(image, *offsets), "a script's operands lie inside the image");
    }
    Check(AllInside(image, LabSpeciesOffsets(places, slot)), "the lab's bytes lie inside");
  }
  const RivalPlaces& rival = places.rival;
  Check(HeldAsInImage(image, rival.held), "the rival's held bytes are the image's");
  if (rival.found) {
    Check(Inside(image, rival.trainer_classes) && Inside(image, rival.evolutions),
          "the rival's tables lie inside the image");
    std::vector<RivalParty> parties(rival.parties.begin(), rival.parties.end());
    parties.insert(parties.end(), rival.lyra.begin(), rival.lyra.end());
    for (const RivalParty& party : parties) {
      Check(Inside(image, party.creature) && (party.moves == 0 || Inside(image, party.moves, 4)),
            "the rival's creatures lie inside the image");
    }
  }
}

void CheckLoad(const Bytes& image) {
  const std::string& path = fuzz::ScratchFile(image);
  ThisThreadsSearchWork() = {};
  const test::LoadOutcome first = test::LoadOrRefusal(path);
  Check(test::WithinBounds(ThisThreadsSearchWork(), image.size()),
        "the searches' work stays within its bounds");
  const test::LoadOutcome second = test::LoadOrRefusal(path);
  Check(first.summary.has_value() == second.summary.has_value() && first.refusal == second.refusal,
        "a load of the same bytes twice ends alike");
  if (!first.summary) return;
  Check(test::SameLoad(*first.summary, *second.summary),
        "a load of the same bytes twice finds the same");
  CheckPlaces(image, *first.summary);
}

}  // namespace
}  // namespace tavirn

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavirn;
  if (size > kSearchLimit) return -1;  // Past what a load searches: not kept.
  Bytes image(data, data + size);
  CheckLoad(image);
  if (size < kHeaderEnd) return 0;  // No header to set.
  // Each header is set on the same bytes, then the image's own put back:
  // the headers lie within its first kHeaderEnd bytes.
  const Bytes own(image.begin(), image.begin() + kHeaderEnd);
  const auto with_header = [&](auto set) {
    set(image);
    if (!std::equal(own.begin(), own.end(), image.begin())) CheckLoad(image);
    std::copy(own.begin(), own.end(), image.begin());
  };
  with_header([](Bytes& b) { test::SetHeader(b, "POKEMON_GLD", "AAUE"); });
  with_header([](Bytes& b) { test::SetHeader(b, "PM_CRYSTAL", "BYTE"); });
  with_header([](Bytes& b) { test::SetHeader(b, "POKEMON_GLD", "AAUJ"); });
  with_header([](Bytes& b) { test::SetPolishedHeader(b); });
  return 0;
}
