// The lab's questions, read and rewritten: three texts of any bytes in the
// Latin letters of a release, in kana or in Polished Crystal's codes, laid
// one after another, the English names and type names, and new creatures
// for the balls. Besides crashes, it stops where:
// - a write lies outside the questions' bytes and their writetext
//   addresses;
// - a question the save says it changed does not read back as it said, or
//   has a line wider than the box.
// The way back to the very bytes is the tests' to show, on the releases'
// own questions: a text of any bytes may be laid out otherwise to begin
// with.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "game/lab/polished_text.h"
#include "game/lab/text_layout.h"
#include "game/search/banked_pointers.h"
#include "game/starters/lab_questions.h"
#include "support/lab_texts.h"
#include "support/polished_texts.h"

namespace tavirn {
namespace {

using fuzz::Check;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint64_t kAt = 0x4100;  // Bank 1, where the questions start.
constexpr std::array<std::uint64_t, 3> kPointers{0x4010, 0x4020, 0x4030};

struct World {
  Bytes image = Bytes(0x8000, 0xEE);
  std::size_t room = 0;
};

std::array<std::optional<QuestionBytes>, 3> Texts(const World& world) {
  std::array<std::optional<QuestionBytes>, 3> texts;
  for (std::size_t i = 0; i < 3; ++i) {
    const std::uint16_t address =
        static_cast<std::uint16_t>(world.image[kPointers[i]] | world.image[kPointers[i] + 1] << 8);
    if (!IsBankAddress(address)) continue;
    const std::uint64_t at = BankedAddress{1, address}.FileOffset();
    const std::uint64_t end = std::min<std::uint64_t>(at + kMostTextBytes, world.image.size());
    texts[i] = QuestionBytes{at, kPointers[i],
                             Bytes(world.image.begin() + static_cast<std::ptrdiff_t>(at),
                                   world.image.begin() + static_cast<std::ptrdiff_t>(end))};
  }
  return texts;
}

}  // namespace
}  // namespace tavirn

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavirn;
  FuzzedDataProvider input(data, size);
  const std::uint8_t form = input.ConsumeIntegral<std::uint8_t>() % 5;
  const bool kana = form == 3;
  const LetterSet letters = form == 1   ? LetterSet::kFrenchGerman
                            : form == 2 ? LetterSet::kSpanishItalian
                                        : LetterSet::kEnglish;
  std::shared_ptr<const PolishedCodec> codec;
  if (form == 4) {
    codec = std::make_shared<const PolishedCodec>(
        *PolishedCodecOf(test::PolishedTreeBytes(), PolishedRelease::kEnglish));
  }
  World world;
  std::uint64_t at = kAt;
  for (std::size_t i = 0; i < 3; ++i) {
    const Bytes question = input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegral<std::uint8_t>());
    std::copy(question.begin(), question.end(),
              world.image.begin() + static_cast<std::ptrdiff_t>(at));
    world.image[kPointers[i]] = static_cast<std::uint8_t>(BankedAddress::Of(at).address & 0xFF);
    world.image[kPointers[i] + 1] = static_cast<std::uint8_t>(BankedAddress::Of(at).address >> 8);
    at += question.size();
  }
  world.room = static_cast<std::size_t>(at - kAt);
  const test::ReleaseTexts& english = test::ReleaseTextsOf(kana ? "Japanese" : "English");
  std::vector<Bytes> names(251);
  for (const auto& [species, name] : english.names) names[species - 1] = name;
  TypeNames types;
  types.names = english.types;
  const Bytes records = test::BaseStatsRecords();
  const TypeGrammar grammar =
      input.ConsumeIntegral<std::uint8_t>() % 4 == 0 ? TypeGrammar::kFrench : TypeGrammar::kPlain;
  std::array<Species, 3> before{test::kCyndaquil, test::kTotodile, test::kChikorita};
  std::array<Species, 3> after{};
  for (Species& s : after) {
    s = input.PickValueInArray({test::kPikachu, test::kMew, test::kGeodude, test::kFeraligatr,
                                test::kCyndaquil, test::kTotodile, test::kChikorita,
                                std::uint8_t{0}, std::uint8_t{200}});
  }
  auto read = [&](const std::array<Species, 3>& balls) {
    return ReadLabQuestions(Texts(world), {}, names, types, records, 32, kana, letters, grammar,
                            balls, codec);
  };
  const LabQuestions questions = read(before);
  const QuestionChange change = RewriteQuestions(questions, after);
  for (const ByteWrite& write : change.writes) {
    const bool own = write.offset >= kAt && write.offset < kAt + world.room;
    const bool pointer =
        std::find(kPointers.begin(), kPointers.end(), write.offset) != kPointers.end() ||
        std::find(kPointers.begin(), kPointers.end(), write.offset - 1) != kPointers.end();
    Check(own || pointer, "a write lies in the questions' bytes or their addresses");
    world.image[write.offset] = write.value;
  }
  const LabQuestions saved = read(after);
  for (std::size_t i = 0; i < 3; ++i) {
    const QuestionOutcome& outcome = change.outcomes[i];
    if (!outcome.changed) continue;
    Check(saved.balls[i].has_value(), "a changed question reads back");
    Check(ShownText(saved.balls[i]->text) == outcome.shown,
          "a changed question reads as the save said");
    Check(LinesFit(saved.balls[i]->text.words, kana),
          "every line of a changed question fits the box");
  }
  return 0;
}
