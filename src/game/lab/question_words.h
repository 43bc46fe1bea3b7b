// The words of a ball's question that name its creature: the creature's
// name, the word of its type, and the phrase around that word, which a
// question may do without ("ELM: You'll take/CYNDAQUIL, the/fire #MON?"
// keeps its sense as "ELM: You'll take/CYNDAQUIL?").

#ifndef TAVIRN_GAME_LAB_QUESTION_WORDS_H_
#define TAVIRN_GAME_LAB_QUESTION_WORDS_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/names/letters.h"

namespace tavirn {

// The bytes [begin, end) of a text's words.
struct WordSpan {
  std::size_t begin = 0;
  std::size_t end = 0;

  bool operator==(const WordSpan&) const = default;
};

// The first place of `name` in `words` as a whole word, in any case.
std::optional<WordSpan> FindWord(std::span<const std::uint8_t> words,
                                 std::span<const std::uint8_t> name, bool kana, LetterSet letters);

// The first word of `words` that begins with `type_name`, in any case,
// from its start to the end of its letters ("Pflanzen" in
// "Pflanzen-#MON", "eau" in "d'eau").
std::optional<WordSpan> FindTypeWord(std::span<const std::uint8_t> words,
                                     std::span<const std::uint8_t> type_name, bool kana,
                                     LetterSet letters);

// The phrase of the type in a question whose name is at `name`: in a
// Latin text, from the comma right after the name to the question's
// closing mark; in kana, from the 『 before the name to it, the break
// before the name left out. None where the text is not so, or where the
// phrase does not hold `type`, where given.
std::optional<WordSpan> FindTypePhrase(std::span<const std::uint8_t> words, WordSpan name,
                                       std::optional<WordSpan> type, bool kana);

// Where a question that names its creature at `name` without a phrase of
// its type would take one: right after the name where its closing mark
// follows, or after the 『 before it in kana.
std::optional<std::size_t> PhrasePlace(std::span<const std::uint8_t> words, WordSpan name,
                                       bool kana);

// `words` with each of `changes` (in order, apart) put in place of its span.
struct WordChange {
  WordSpan span;
  std::vector<std::uint8_t> bytes;
};
std::vector<std::uint8_t> WithChanges(std::span<const std::uint8_t> words,
                                      std::vector<WordChange> changes);

// The languages whose questions put a type's name in a form of its own.
enum class TypeGrammar {
  kPlain,    // The name as it is.
  kFrench,   // "de feu", "d'eau" before a vowel, and the adjective "plante".
  kSpanish,  // "de fuego", and the adjective "planta".
  kGerman,   // A compound's first part: "Pflanzen-#MON" of PFLANZE.
};

// Where the words that say the type word at `type` start: in French and
// Spanish, its "de " or "d'"; else the word's start.
std::size_t TypeWordsStart(std::span<const std::uint8_t> words, WordSpan type, TypeGrammar grammar);

// What to write in place of the words from TypeWordsStart to the end of
// the type word at `type` for the type named `name` (in the case the text
// writes it), as `grammar` has it.
std::vector<std::uint8_t> TypeWords(std::span<const std::uint8_t> words, WordSpan type,
                                    std::span<const std::uint8_t> name, TypeGrammar grammar);

}  // namespace tavirn

#endif  // TAVIRN_GAME_LAB_QUESTION_WORDS_H_
