/*
 * Turns the places a load found in the pick-up scripts into the species each ball's script holds
 * and the questions it asks. ReadLabScripts needs only those places, while FindLabQuestions also
 * reads the image: it follows each writetext address to its text, picks the letters and grammar,
 * hands everything to ReadLabQuestions and last pins the texts that overlap other bytes a save
 * writes. Polished Crystal takes its own path there, through a codec that brings names, types and
 * questions into Crystal's letters.
 */
#include "game/starters/lab_scripts.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "game/facts/headers.h"
#include "game/facts/species.h"
#include "game/lab/lab_text.h"
#include "game/lab/polished_text.h"
#include "game/names/letters.h"
#include "game/names/type_names.h"
#include "game/search/banked_pointers.h"

namespace tavirn {

// Leaves `questions` empty: ShownQuestions makes such an array from what FindLabQuestions returns.
LabScripts ReadLabScripts(const StarterPlaces& places) {
  LabScripts lab;
  if (!places.found()) return lab;
  lab.found = true;
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    const PickupOperands& script = places.operands[i];
    LabSlot& slot = lab.slots[i];
    slot.handed_over = places.HeldSpecies(script.give_species);
    for (std::uint64_t offset : LabSpeciesOffsets(places, i)) {
      slot.shown.push_back(places.HeldSpecies(offset));
    }
    // Each reading has at least one picture and one cry.
    slot.picture = places.HeldSpecies(script.pictures.front());
    slot.cry = places.HeldSpecies(script.cries.front());
    // A script that names no creature gets the one handed over, so `name` agrees with
    // `handed_over` instead of staying 0.
    slot.name = script.names.empty() ? slot.handed_over : places.HeldSpecies(script.names.front());
  }
  return lab;
}

namespace {

TypeGrammar GrammarOf(const CartridgeHeader& header) {
  switch (RegionOf(header)) {
    case 'F':
      return TypeGrammar::kFrench;
    case 'D':
      return TypeGrammar::kGerman;
    case 'S':
      return TypeGrammar::kSpanish;
    default:
      return TypeGrammar::kPlain;
  }
}

// Lines that name a creature are short ("Lyra received/Chikorita!"); a
// longer text is not looked at whole.
constexpr std::size_t kMostLineBytes = 48;

// Where the writetext address at `operand` leads: the writetext command was
// read with the script, so its address is among the bytes the load holds,
// and the text is in the script's bank.
std::optional<std::uint64_t> TextAt(const StarterPlaces& places, std::uint64_t operand) {
  // The address is stored low byte first: 0x34 0x52 is 0x5234, which in bank 0x1E lies at file
  // offset 0x79234.
  const auto address =
      static_cast<std::uint16_t>(places.HeldByte(operand) | places.HeldByte(operand + 1) << 8);
  const BankedAddress script = BankedAddress::Of(operand);
  // Bank 0 is mapped below 0x4000, so a script standing there does not tell which bank an address
  // in the switchable window means.
  if (!IsBankAddress(address) || script.bank == 0) return std::nullopt;
  return BankedAddress{script.bank, address}.FileOffset();
}

// Where each release of Polished Crystal keeps its base stats: 34-byte
// records without a species byte, species 1 first.
constexpr std::uint64_t kPolishedBaseData[] = {0x020856, 0x044B20, 0x0547F8};
// Species n's record starts (n - 1) * 34 bytes into the table, species 3 at byte 68.
constexpr std::size_t kPolishedRecord = 34;

// The questions of Polished Crystal, read with `codec`: its names, type
// names and questions read into Crystal's letters.
LabQuestions PolishedQuestions(const ImageFile& image,
                               const std::shared_ptr<const PolishedCodec>& codec,
                               const std::array<std::optional<QuestionBytes>, kSlotCount>& texts,
                               const std::vector<QuestionBytes>& others,
                               const std::vector<std::vector<std::uint8_t>>& names,
                               const std::array<Species, kSlotCount>& balls) {
  std::vector<std::vector<std::uint8_t>> latin_names;
  for (const std::vector<std::uint8_t>& name : names) {
    // A name that can't be converted stays as an empty entry, since dropping it would shift every
    // later species to the wrong number.
    latin_names.push_back(
        PolishedAsLatin(name, codec->release).value_or(std::vector<std::uint8_t>{}));
  }
  std::optional<TypeNames> types = FindPolishedTypeNames(image, codec->release);
  if (types) {
    for (std::vector<std::uint8_t>& name : types->names) {
      name = PolishedAsLatin(name, codec->release).value_or(std::vector<std::uint8_t>{});
    }
  }
  // The release's value picks the offset, so kPolishedBaseData must keep the order of
  // PolishedRelease and hold an entry for each release.
  const std::vector<std::uint8_t> records =
      image.ReadUpTo(kPolishedBaseData[static_cast<std::size_t>(codec->release)],
                     kPolishedSpecies.most * kPolishedRecord);
  // Its Spanish says "de Planta" as "de Fuego": no adjective of its own.
  const TypeGrammar grammar =
      codec->release == PolishedRelease::kGerman ? TypeGrammar::kGerman : TypeGrammar::kPlain;
  return ReadLabQuestions(texts, others, latin_names, types, records, kPolishedRecord, false,
                          LatinLettersOf(codec->release), grammar, balls, codec);
}

}  // namespace

// Gives an empty result when the places or Polished Crystal's codec are not found, or when no
// ball's text can be read; other texts alone are not enough.
LabQuestions FindLabQuestions(const ImageFile& image, const StarterPlaces& places,
                              const CartridgeHeader& header,
                              const std::vector<std::vector<std::uint8_t>>& names) {
  if (!places.found()) return {};
  const bool polished = places.engine == Engine::kPolishedCrystal;
  std::shared_ptr<const PolishedCodec> codec;
  if (polished) {
    std::optional<PolishedCodec> found = FindPolishedCodec(image);
    if (!found) return {};
    codec = std::make_shared<const PolishedCodec>(std::move(*found));
  }
  const bool kana = IsJapaneseGoldOrSilver(header);
  const LetterSet letters = polished ? LatinLettersOf(codec->release) : LetterSetOf(header);
  std::array<std::optional<QuestionBytes>, kSlotCount> texts{};
  std::array<Species, kSlotCount> balls{};
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    // Filled before the check below can skip the ball, because the lines are searched for its
    // species even where it has no question.
    balls[i] = places.HeldSpecies(places.SpeciesOffset(i));
    const std::uint64_t operand = places.operands[i].question;
    const std::optional<std::uint64_t> at = operand == 0 ? std::nullopt : TextAt(places, operand);
    if (!at) continue;
    // A text can't run past its bank, so the read stops there: one at 0x7BFF0 gets at most 16
    // bytes, as its bank ends at 0x7C000.
    const auto length = static_cast<std::size_t>(
        std::min<std::uint64_t>(kMostTextBytes, BankedAddress::Of(*at).BankEnd() - *at));
    texts[i] = QuestionBytes{*at, operand, image.ReadUpTo(*at, length)};
  }
  // The other texts the scripts show, each read once.
  std::vector<QuestionBytes> others;
  for (const PickupOperands& script : places.operands) {
    for (std::uint64_t operand : script.texts) {
      if (operand == script.question) continue;
      const std::optional<std::uint64_t> at = TextAt(places, operand);
      if (!at) continue;
      const auto same = std::find_if(others.begin(), others.end(),
                                     [&](const QuestionBytes& o) { return o.at == *at; });
      const auto length = static_cast<std::size_t>(
          std::min<std::uint64_t>(kMostLineBytes, BankedAddress::Of(*at).BankEnd() - *at));
      // Operands that lead to one text still get an entry each, as their pointers differ. The
      // entry, with its copy of the bytes, is complete before push_back can move the vector and
      // invalidate `same`.
      others.push_back(
          {*at, operand, same != others.end() ? same->bytes : image.ReadUpTo(*at, length)});
    }
  }
  // A trial reading whose result is thrown away: it spares the search for type names when no ball
  // has a readable text.
  const bool any = std::any_of(texts.begin(), texts.end(), [&](const auto& t) {
    return t && (codec ? ReadPolishedText(t->bytes, codec) : ReadLabText(t->bytes, kana, letters));
  });
  if (!any) return {};
  LabQuestions questions;
  if (codec) {
    questions = PolishedQuestions(image, codec, texts, others, names, balls);
  } else {
    const std::optional<TypeNames> types = FindTypeNames(image, header, kana, letters);
    const std::size_t entry =
        places.base_stats.table ? places.base_stats.table->entry : kBaseStatsEntry;
    questions = ReadLabQuestions(texts, others, names, types, places.base_stats.records, entry,
                                 kana, letters, GrammarOf(header), balls);
  }
  // A text laid over the scripts' own commands, or the rival's team, is no
  // text a save may lay out again.
  std::vector<std::pair<std::uint64_t, std::uint64_t>> taken;
  for (const PickupOperands& script : places.operands) {
    taken.insert(taken.end(), script.read.begin(), script.read.end());
  }
  for (const HeldBytes& held : places.rival.held) {
    // The second offset is the first one past the range: 6 bytes held at 0x100 give 0x100 and
    // 0x106.
    taken.push_back({held.offset, held.offset + held.bytes.size()});
  }
  questions.Pin(taken);
  return questions;
}

std::array<std::string, kSlotCount> ShownQuestions(const LabQuestions& questions) {
  std::array<std::string, kSlotCount> shown{};
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    if (questions.balls[i]) shown[i] = ShownText(questions.balls[i]->text);
  }
  return shown;
}

// The offsets come in the order LabSlot::shown relies on, with repeats kept. The script's
// `give_species` is not added here, so a caller that changes the species must handle it
// separately.
std::vector<std::uint64_t> LabSpeciesOffsets(const StarterPlaces& places, std::size_t slot) {
  const PickupOperands& script = places.operands[slot];
  std::vector<std::uint64_t> offsets = script.pictures;
  offsets.insert(offsets.end(), script.cries.begin(), script.cries.end());
  offsets.insert(offsets.end(), script.names.begin(), script.names.end());
  const std::vector<std::uint64_t>& elsewhere = places.named_elsewhere[slot];
  offsets.insert(offsets.end(), elsewhere.begin(), elsewhere.end());
  return offsets;
}

}  // namespace tavirn
