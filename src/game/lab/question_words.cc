/*
 * Finds the creature's name and type word in a question's bytes and works out what to write in
 * their place. The spans FindWord and FindTypeWord return feed FindTypePhrase, or PhrasePlace
 * where the question has no such phrase. For a new type, TypeWordsStart gives where the
 * replacement begins, TypeWords its bytes, and the type word's end closes the span. Every span
 * counts from the unchanged words, so gather all the changes first and hand them to WithChanges in
 * one call.
 */
#include "game/lab/question_words.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/lab/lab_text.h"
#include "game/names/letter_case.h"

namespace tavirn {

namespace {

constexpr std::uint8_t kComma = 0xF4, kQuestionMark = 0xE6, kExclamation = 0xE7;
constexpr std::uint8_t kKanaOpenQuote = 0x72;  // 『
// One byte holds the d with its apostrophe, so the elided form takes one byte before a noun where
// "de " takes three.
constexpr std::uint8_t kFrenchD = 0xA3, kFrenchE = 0xA4, kFrenchElidedD = 0xD5;
constexpr std::uint8_t kHyphen = 0xE3, kCapitalE = 0x84, kCapitalN = 0x8D, kSmallN = 0xAD;

bool InWord(std::uint8_t byte, bool kana, LetterSet letters) {
  return kana ? IsKanaWordByte(byte) : IsWordByte(byte, letters);
}

// True where a letter ending in ' (French d', l', ...) stands before a word.
bool IsElision(std::uint8_t byte, LetterSet letters) {
  const std::optional<std::string_view> letter = LatinLetter(byte, letters);
  return letter && letter->size() == 2 && letter->back() == '\'';
}

bool SameLetters(std::span<const std::uint8_t> words, std::size_t at,
                 std::span<const std::uint8_t> name, LetterSet letters) {
  // An empty name matches nowhere, so both searches give none for it instead of an empty span at
  // 0. The length test comes before any byte is read.
  if (name.empty() || at + name.size() > words.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (CapitalOf(words[at + i], letters) != CapitalOf(name[i], letters)) return false;
  }
  return true;
}

}  // namespace

std::optional<WordSpan> FindWord(std::span<const std::uint8_t> words,
                                 std::span<const std::uint8_t> name, bool kana, LetterSet letters) {
  for (std::size_t at = 0; at + name.size() <= words.size(); ++at) {
    if (!SameLetters(words, at, name, letters)) continue;
    const std::size_t end = at + name.size();
    // A letter on either side means the name is only part of a longer word, so the search goes on
    // to the next place.
    if (at > 0 && InWord(words[at - 1], kana, letters)) continue;
    if (end < words.size() && InWord(words[end], kana, letters)) continue;
    return WordSpan{at, end};
  }
  return std::nullopt;
}

std::optional<WordSpan> FindTypeWord(std::span<const std::uint8_t> words,
                                     std::span<const std::uint8_t> type_name, bool kana,
                                     LetterSet letters) {
  for (std::size_t at = 0; at + type_name.size() <= words.size(); ++at) {
    if (!SameLetters(words, at, type_name, letters)) continue;
    // In Latin text a byte such as d' may stand before the word: "d'eau" gives the span of "eau"
    // alone, and TypeWordsStart takes in the d' later.
    const bool starts = at == 0 || !InWord(words[at - 1], kana, letters) ||
                        (!kana && IsElision(words[at - 1], letters));
    if (!starts) continue;
    std::size_t end = at + type_name.size();
    while (end < words.size() && InWord(words[end], kana, letters)) ++end;
    return WordSpan{at, end};
  }
  return std::nullopt;
}

std::optional<WordSpan> FindTypePhrase(std::span<const std::uint8_t> words, WordSpan name,
                                       std::optional<WordSpan> type, bool kana) {
  if (kana) {
    // Walks back to just after the nearest 『. An open of 0 means there was none, since a 『 at 0
    // would leave open at 1.
    std::size_t open = name.begin;
    while (open > 0 && words[open - 1] != kKanaOpenQuote) --open;
    if (open == 0 || (type && (type->begin < open || type->end > name.begin))) return std::nullopt;
    std::size_t end = name.begin;
    // The break stays outside the span, so it still parts the lines when the phrase is replaced. A
    // phrase with nothing else in it counts as none.
    if (end > open && IsTextBreak(words[end - 1])) --end;
    if (end == open) return std::nullopt;
    return WordSpan{open, end};
  }
  if (name.end >= words.size() || words[name.end] != kComma) return std::nullopt;
  // Searches from the end, so the last ? or ! closes the phrase and earlier ones fall within it.
  // mark stays one past the byte found until it is stepped back, which keeps the mark itself out
  // of the span: a name ending at 9 with its ? at 24 gives [9, 24).
  std::size_t mark = words.size();
  while (mark > name.end && words[mark - 1] != kQuestionMark && words[mark - 1] != kExclamation) {
    --mark;
  }
  if (mark == name.end) return std::nullopt;
  --mark;
  if (type && (type->begin < name.end || type->end > mark)) return std::nullopt;
  return WordSpan{name.end, mark};
}

// Gives a place just where FindTypePhrase finds nothing to replace: in Latin text the name must be
// followed by a mark, not a comma, and in kana nothing but a break may lie between 『 and the name.
// The place is then before that break, so a phrase put in keeps its own line.
std::optional<std::size_t> PhrasePlace(std::span<const std::uint8_t> words, WordSpan name,
                                       bool kana) {
  if (kana) {
    std::size_t before = name.begin;
    if (before > 0 && IsTextBreak(words[before - 1])) --before;
    if (before > 0 && words[before - 1] == kKanaOpenQuote) return before;
    return std::nullopt;
  }
  if (name.end < words.size() &&
      (words[name.end] == kQuestionMark || words[name.end] == kExclamation)) {
    return name.end;
  }
  return std::nullopt;
}

std::vector<std::uint8_t> WithChanges(std::span<const std::uint8_t> words,
                                      std::vector<WordChange> changes) {
  // The copying below only moves forward, so the spans must be in order and must not overlap. One
  // with begin equal to end inserts without removing: three bytes over [2, 4) of ten leave eleven.
  std::sort(changes.begin(), changes.end(),
            [](const WordChange& a, const WordChange& b) { return a.span.begin < b.span.begin; });
  std::vector<std::uint8_t> changed;
  std::size_t at = 0;
  for (const WordChange& change : changes) {
    changed.insert(changed.end(), words.begin() + static_cast<std::ptrdiff_t>(at),
                   words.begin() + static_cast<std::ptrdiff_t>(change.span.begin));
    changed.insert(changed.end(), change.bytes.begin(), change.bytes.end());
    at = change.span.end;
  }
  changed.insert(changed.end(), words.begin() + static_cast<std::ptrdiff_t>(at), words.end());
  return changed;
}

std::size_t TypeWordsStart(std::span<const std::uint8_t> words, WordSpan type,
                           TypeGrammar grammar) {
  if (grammar != TypeGrammar::kFrench && grammar != TypeGrammar::kSpanish) return type.begin;
  if (grammar == TypeGrammar::kFrench && type.begin >= 1 && words[type.begin - 1] == kFrenchElidedD)
    return type.begin - 1;
  // Needing three bytes before the word keeps the subtractions from wrapping below 0. The space
  // may have become a line break, as in "de/feu", and only small letters match.
  if (type.begin >= 3 && words[type.begin - 3] == kFrenchD && words[type.begin - 2] == kFrenchE &&
      (words[type.begin - 1] == kTextSpace || IsTextBreak(words[type.begin - 1]))) {
    return type.begin - 3;
  }
  return type.begin;
}

std::vector<std::uint8_t> TypeWords(std::span<const std::uint8_t> words, WordSpan type,
                                    std::span<const std::uint8_t> name, TypeGrammar grammar) {
  std::vector<std::uint8_t> written(name.begin(), name.end());
  if (written.empty()) return written;
  // One letter set serves all the grammars here, for folding case only; the bytes returned keep
  // the name's own case.
  const LetterSet letters = LetterSet::kFrenchGerman;
  const std::uint8_t last = CapitalOf(written.back(), letters);
  const std::uint8_t first = CapitalOf(written.front(), letters);
  if (grammar == TypeGrammar::kGerman) {
    // A compound takes PFLANZE as "Pflanzen": a name ending in E gains N.
    if (type.end < words.size() && words[type.end] == kHyphen && last == kCapitalE) {
      // last is folded to a capital, so the unfolded byte decides the case: PFLANZE gains N,
      // Pflanze gains n.
      written.push_back(written.back() == kCapitalE ? kCapitalN : kSmallN);
    }
    return written;
  }
  if (grammar != TypeGrammar::kFrench && grammar != TypeGrammar::kSpanish) return written;
  // "le #MON plante" and "el #MON planta" say the grass type as an
  // adjective; the others follow "de", which in French a vowel elides.
  static constexpr std::array<std::uint8_t, 6> kPlante{0x8F, 0x8B, 0x80, 0x8D, 0x93, 0x84};
  static constexpr std::array<std::uint8_t, 6> kPlanta{0x8F, 0x8B, 0x80, 0x8D, 0x93, 0x80};
  const std::vector<std::uint8_t> capitals = InCase(written, LetterCase::kCapitals, letters);
  const auto& adjective = grammar == TypeGrammar::kFrench ? kPlante : kPlanta;
  // Both ends are given, so lengths must agree too and a longer name that merely starts like the
  // adjective still gets its "de".
  if (std::equal(capitals.begin(), capitals.end(), adjective.begin(), adjective.end())) {
    return written;
  }
  static constexpr std::string_view kVowels = "AEIOUY";
  // Capitals run from 0x80 for A, so EAU begins with 0x84, which is 4 past A, or E, and takes d'.
  // Spanish never elides.
  const bool vowel = grammar == TypeGrammar::kFrench &&
                     (first == 0xEA ||
                      (IsCapital(first) && kVowels.find(static_cast<char>('A' + (first - 0x80))) !=
                                               std::string_view::npos));
  // The prefix is written anew each time, because the span from TypeWordsStart already covers the
  // old one: "d'eau" can become "de feu" and back.
  std::vector<std::uint8_t> with_de =
      vowel ? std::vector<std::uint8_t>{kFrenchElidedD}
            : std::vector<std::uint8_t>{kFrenchD, kFrenchE, kTextSpace};
  with_de.insert(with_de.end(), written.begin(), written.end());
  return with_de;
}

}  // namespace tavirn
