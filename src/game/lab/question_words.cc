#include "game/lab/question_words.h"

#include <algorithm>
#include <string_view>

#include "game/lab/lab_text.h"
#include "game/names/letter_case.h"

namespace tavirn {

namespace {

constexpr std::uint8_t kComma = 0xF4, kQuestionMark = 0xE6, kExclamation = 0xE7;
constexpr std::uint8_t kKanaOpenQuote = 0x72;  // 『
constexpr std::uint8_t kFrenchD = 0xA3, kFrenchE = 0xA4, kFrenchElidedD = 0xD5;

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
  if (name.empty() || at + name.size() > words.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (CapitalOf(words[at + i], letters) != CapitalOf(name[i], letters)) return false;
  }
  return true;
}

}  // namespace

std::optional<WordSpan> FindWord(std::span<const std::uint8_t> words,
                                 std::span<const std::uint8_t> name, bool kana,
                                 LetterSet letters) {
  for (std::size_t at = 0; at + name.size() <= words.size(); ++at) {
    if (!SameLetters(words, at, name, letters)) continue;
    const std::size_t end = at + name.size();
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
    std::size_t open = name.begin;
    while (open > 0 && words[open - 1] != kKanaOpenQuote) --open;
    if (open == 0 || (type && (type->begin < open || type->end > name.begin))) return std::nullopt;
    std::size_t end = name.begin;
    if (end > open && IsTextBreak(words[end - 1])) --end;
    return WordSpan{open, end};
  }
  if (name.end >= words.size() || words[name.end] != kComma) return std::nullopt;
  std::size_t mark = words.size();
  while (mark > name.end && words[mark - 1] != kQuestionMark && words[mark - 1] != kExclamation) {
    --mark;
  }
  if (mark == name.end) return std::nullopt;
  --mark;
  if (type && (type->begin < name.end || type->end > mark)) return std::nullopt;
  return WordSpan{name.end, mark};
}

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

std::vector<std::uint8_t> FrenchOfType(std::span<const std::uint8_t> type) {
  // The vowels the type names open with, in either case: A E I O U Y, É.
  static constexpr std::string_view kVowels = "AEIOUY";
  const std::uint8_t first = type.empty() ? 0 : CapitalOf(type[0], LetterSet::kFrenchGerman);
  const bool vowel = first == 0xEA || (IsCapital(first) && kVowels.find(static_cast<char>(
                                                                'A' + (first - 0x80))) !=
                                                               std::string_view::npos);
  std::vector<std::uint8_t> written;
  if (vowel) {
    written.push_back(kFrenchElidedD);
  } else {
    written = {kFrenchD, kFrenchE, kTextSpace};
  }
  written.insert(written.end(), type.begin(), type.end());
  return written;
}

std::size_t FrenchDeStart(std::span<const std::uint8_t> words, WordSpan type) {
  if (type.begin >= 1 && words[type.begin - 1] == kFrenchElidedD) return type.begin - 1;
  if (type.begin >= 3 && words[type.begin - 3] == kFrenchD && words[type.begin - 2] == kFrenchE &&
      (words[type.begin - 1] == kTextSpace || IsTextBreak(words[type.begin - 1]))) {
    return type.begin - 3;
  }
  return type.begin;
}

}  // namespace tavirn
