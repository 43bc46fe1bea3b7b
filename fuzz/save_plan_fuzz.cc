// The save's plan, for a loaded seed image of each kind (Gold, Crystal and
// Polished Crystal with their rivals, an image whose starters were not
// found, one whose checksum is wrong) and arbitrary field texts and
// options. Besides crashes, it stops where:
// - a write lies outside the image;
// - a write falls outside the bytes the load held for the save, but for
//   the checksum's two;
// - the checksum was right before the writes and is wrong after them;
// - the plan applied, loaded and planned again writes anything.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "edit/image_summary.h"
#include "edit/save_plan.h"
#include "edit/starter_error.h"
#include "edit/starter_file.h"
#include "edit/starter_save.h"
#include "fuzz/fuzz_support.h"
#include "image/checksum.h"
#include "image/held_bytes.h"
#include "image/image_file.h"
#include "support/lab_texts.h"
#include "support/polished_rival_image.h"
#include "support/rival_image.h"
#include "support/temp_image.h"

namespace tavirn {
namespace {

using fuzz::Check;
using Bytes = std::vector<std::uint8_t>;

struct Seed {
  Bytes bytes;
  std::string path;  // A scratch file of its own, never written to again.
  ImageSummary summary;
};

std::vector<Seed> MakeSeeds() {
  Bytes gold = test::GoldImageBytes(test::kShippedStarters);
  test::SetRivalTables(gold, test::kGoldSilverRival);
  test::SetGoldLabTexts(gold);
  test::SetChecksum(gold);
  Bytes crystal = test::CrystalImageBytes(test::kShippedStarters);
  test::SetRivalTables(crystal, test::kCrystalRival);
  test::SetChecksum(crystal);
  Bytes not_found = test::PatternBytes(test::kImageSize);
  test::SetHeader(not_found, "POKEMON_GLD", "AAUE");
  test::SetStarters(not_found, test::kShippedStarters);
  test::SetChecksum(not_found);
  Bytes wrong_checksum = gold;
  test::PutWord(wrong_checksum, kChecksumOffset,
                static_cast<std::uint16_t>(test::StoredChecksum(gold) + 1));
  std::vector<Seed> seeds;
  for (const Bytes& bytes : {gold, crystal, test::PolishedImageWithRival(test::kShippedStarters),
                             not_found, wrong_checksum}) {
    const std::string& path = fuzz::ScratchFile(bytes, 1 + seeds.size());
    seeds.push_back({bytes, path, InspectImage(path)});
  }
  return seeds;
}

// A field's text: mostly a number of the field's kind, so that most plans
// get past the checks, else any text.
std::string FieldText(FuzzedDataProvider& in, bool species) {
  switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
      return in.ConsumeRandomLengthString(12);
    case 1:
      return species ? FormatSpecies(in.ConsumeIntegralInRange<Species>(0, 0x1FF))
                     : FormatItem(in.ConsumeIntegral<std::uint8_t>());
    default:
      return species ? FormatSpecies(in.ConsumeIntegralInRange<Species>(1, 0xFF))
                     : FormatLevel(in.ConsumeIntegral<std::uint8_t>());
  }
}

// The plan of the one save every front end drives, for `texts`, or nothing
// where the fields or the save are refused.
std::optional<std::vector<ByteWrite>> Plan(const std::string& path, const ImageSummary& summary,
                                           const StarterTexts& texts, const SaveOptions& options) {
  try {
    StarterSave save(
        path, path, summary,
        {.texts = texts, .update_lab = options.update_lab, .update_rival = options.update_rival});
    if (save.next() == StarterSave::Next::kAsk && options.write_when_not_found) save.Agree();
    if (save.next() != StarterSave::Next::kReady) return std::nullopt;
    return save.Plan();
  } catch (const Refusal&) {
    return std::nullopt;
  }
}

}  // namespace
}  // namespace tavirn

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavirn;
  static const std::vector<Seed> seeds = MakeSeeds();
  FuzzedDataProvider in(data, size);
  const Seed& seed = seeds[in.ConsumeIntegralInRange<std::size_t>(0, seeds.size() - 1)];
  const SaveOptions options{in.ConsumeBool(), in.ConsumeBool(), in.ConsumeBool()};
  StarterTexts texts;
  for (SlotTexts& slot : texts.slots) {
    slot.species = FieldText(in, true);
    slot.level = FieldText(in, false);
    if (in.ConsumeBool()) slot.item = FieldText(in, false);
  }

  const std::optional<std::vector<ByteWrite>> writes =
      Plan(seed.path, seed.summary, texts, options);
  if (!writes) return 0;
  Bytes after = seed.bytes;
  for (const ByteWrite& write : *writes) {
    Check(write.offset < after.size(), "every write lies inside the image");
    const bool checksum = write.offset == kChecksumOffset || write.offset == kChecksumOffset + 1;
    Check(checksum || HeldByte(seed.summary.places.held, write.offset) ||
              HeldByte(seed.summary.places.rival.held, write.offset),
          "every write falls in the bytes the load held for the save");
    after[write.offset] = write.value;
  }
  if (test::StoredChecksum(seed.bytes) == test::GlobalChecksum(seed.bytes)) {
    Check(test::StoredChecksum(after) == test::GlobalChecksum(after),
          "a checksum right before the writes is right after them");
  }

  const std::string& path = fuzz::ScratchFile(after);
  const ImageSummary again = InspectImage(path);
  const std::optional<std::vector<ByteWrite>> second = Plan(path, again, texts, options);
  Check(second.has_value(), "the saved image takes the same save");
  Check(second->empty(), "the saved image, saved again, needs no write");
  return 0;
}
