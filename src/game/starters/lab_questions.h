// The lab's questions, one a ball, and how a save makes each name the
// creature its ball then holds: the name as the image spells it, and its
// first type's word, each in the case the question writes them.
//
// The questions that lie one after another own exactly their bytes, and
// only the balls' writetext commands point into them, so a save lays them
// out again in those bytes and points each command at its question's new
// start; it never writes a byte past them. Where the new words need more
// room than they own, questions do without the phrase of their type, the
// longest first, and where that is not enough a question is left as it
// is. Where they need less, the last one ends with bytes the game shows
// as nothing, so that the questions keep their room for a later save.

#ifndef TAVIRN_GAME_STARTERS_LAB_QUESTIONS_H_
#define TAVIRN_GAME_STARTERS_LAB_QUESTIONS_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/facts/slots.h"
#include "game/facts/species.h"
#include "game/lab/lab_text.h"
#include "game/lab/polished_text.h"
#include "game/lab/question_words.h"
#include "game/names/type_names.h"
#include "image/byte_write.h"
#include "image/held_bytes.h"

namespace tavirn {

// What a load found of one ball's question.
struct LabQuestion {
  std::uint64_t at = 0;  // File offset of the text.
  // File offsets of the writetext addresses that show it.
  std::vector<std::uint64_t> pointers;
  bool question = true;             // A ball's question; else a line that names a creature.
  std::size_t follows = 0;          // The ball whose creature it names.
  std::vector<std::uint8_t> bytes;  // As the image holds it.
  LabText text;
  // The species whose name the question holds, and where; 0 where it
  // holds none Tavirn finds.
  Species named = 0;
  WordSpan name;
  std::optional<WordSpan> type;    // The word of that species' first type.
  std::optional<WordSpan> phrase;  // The phrase around it.
  // It shares bytes with something else a save writes: laid out again, it
  // would overwrite them, so no text is laid out again.
  bool pinned = false;

  bool operator==(const LabQuestion&) const = default;
};

struct LabQuestions {
  // By ball; none where the script shows no question Tavirn reads.
  std::array<std::optional<LabQuestion>, kSlotCount> balls{};
  // The other texts the balls' scripts show that name one of their
  // creatures, as a hack's "Lyra received/Chikorita!".
  std::vector<LabQuestion> lines;
  // Each name as the image spells it, species 1 first; empty where it has
  // no name table Tavirn reads.
  std::vector<std::vector<std::uint8_t>> names;
  // Each species' first type, species 1 first; empty where the image does
  // not tell which byte of its base stats that is.
  std::vector<std::uint8_t> first_types;
  std::optional<TypeNames> types;
  TypeGrammar grammar = TypeGrammar::kPlain;

  // Pins every text that shares a byte with one of the ranges [from, to)
  // of `taken`, bytes a save writes as something else (the scripts'
  // commands, the rival's team).
  void Pin(std::span<const std::pair<std::uint64_t, std::uint64_t>> taken);

  // The bytes the questions hold, as the load read them: a save relies on
  // them.
  std::vector<HeldBytes> Held() const;

  bool operator==(const LabQuestions&) const = default;
};

// What an image's lab question for each ball is after a save.
struct QuestionOutcome {
  enum class Kind {
    kNone,         // The script shows no question Tavirn reads.
    kNoName,       // It holds no name Tavirn finds: left as it is.
    kUnnamed,      // The image has no name for the ball's creature: left as it is.
    kNamed,        // It names the ball's creature and its type.
    kWithoutType,  // It names the ball's creature, without the phrase of its type.
    kNoRoom,       // It would need more room than the questions have: left as it is.
  };
  Kind kind = Kind::kNone;
  bool changed = false;  // Its words differ from the image's.
  std::string shown;     // As the player will read it.
};

struct QuestionChange {
  std::vector<ByteWrite> writes;
  std::array<QuestionOutcome, kSlotCount> outcomes{};
  std::vector<QuestionOutcome> lines;  // LabQuestions::lines'.
};

// The questions rewritten for balls holding `balls`: what to write, and
// what each ball's question then says.
QuestionChange RewriteQuestions(const LabQuestions& questions,
                                const std::array<Species, kSlotCount>& balls);

// The questions of the balls as a load reads them: `texts` (each the
// text's file offset, its writetext's address's offset and its bytes, or
// none), found in the image's `names` (each species' spelling), read in
// `kana` or `letters`, with the image's `types` and its base stats'
// records `records` of `entry` bytes, species 1 first. `ball_species` is
// the species each ball hands over, looked for first. `others` are the
// other texts the scripts show, those that name one of `ball_species`
// becoming lines. Where `polished` is given, the texts are Polished
// Crystal's, read with its codes into Crystal's `letters`, as the names
// and types are given.
struct QuestionBytes {
  std::uint64_t at = 0;
  std::uint64_t pointer = 0;
  std::vector<std::uint8_t> bytes;
};
LabQuestions ReadLabQuestions(const std::array<std::optional<QuestionBytes>, kSlotCount>& texts,
                              const std::vector<QuestionBytes>& others,
                              const std::vector<std::vector<std::uint8_t>>& names,
                              const std::optional<TypeNames>& types,
                              std::span<const std::uint8_t> records, std::size_t entry, bool kana,
                              LetterSet letters, TypeGrammar grammar,
                              const std::array<Species, kSlotCount>& ball_species,
                              std::shared_ptr<const PolishedCodec> polished = nullptr);

}  // namespace tavirn

#endif  // TAVIRN_GAME_STARTERS_LAB_QUESTIONS_H_
