#include "game/starters/lab_questions.h"

#include <algorithm>
#include <array>

#include "game/lab/text_layout.h"
#include "game/names/letter_case.h"
#include "game/search/banked_pointers.h"

namespace tavirn {

namespace {

using Bytes = std::vector<std::uint8_t>;

// The bytes of a base-stats record that may be a creature's first type:
// the releases', then the hacks' with larger records, then Polished
// Crystal's.
constexpr std::array<std::size_t, 3> kTypeBytes{7, 9, 6};
constexpr std::size_t kReleasesEntry = 32;
constexpr std::size_t kReleasesTypeByte = 7;

// The name of `species`, or nothing.
const Bytes* NameOf(const LabQuestions& questions, Species species) {
  if (species == 0 || species > questions.names.size()) return nullptr;
  const Bytes& name = questions.names[species - 1];
  return name.empty() ? nullptr : &name;
}

std::optional<std::uint8_t> FirstType(const LabQuestions& questions, Species species) {
  if (species == 0 || species > questions.first_types.size()) return std::nullopt;
  return questions.first_types[species - 1];
}

// The name of type `type` as the image spells it, or nothing.
const Bytes* TypeName(const LabQuestions& questions, std::optional<std::uint8_t> type) {
  if (!type || !questions.types || *type >= questions.types->names.size()) return nullptr;
  const Bytes& name = questions.types->names[*type];
  return name.empty() ? nullptr : &name;
}

Bytes Span(const Bytes& words, WordSpan span) {
  return Bytes(words.begin() + static_cast<std::ptrdiff_t>(span.begin),
               words.begin() + static_cast<std::ptrdiff_t>(span.end));
}

// `written` in the case of `like` in `text`; kana as they are.
Bytes Like(const Bytes& written, const Bytes& like, const LabText& text) {
  if (text.kana) return written;
  return InCase(written, CaseOf(like, text.letters), text.letters);
}

// The change that writes the type `type_name` in place of the type word
// `type` of `words`.
WordChange TypeChange(const Bytes& words, WordSpan type, const Bytes& type_name,
                      const LabText& text, TypeGrammar grammar) {
  const Bytes written = Like(type_name, Span(words, type), text);
  return {{TypeWordsStart(words, type, grammar), type.end},
          TypeWords(words, type, written, grammar)};
}

// A question's words in the two forms a save may give them.
struct Forms {
  std::optional<Bytes> full;   // With the phrase of its type.
  std::optional<Bytes> plain;  // Without it.
  QuestionOutcome::Kind kind = QuestionOutcome::Kind::kNamed;
};

std::optional<Bytes> Laid(const Bytes& words, const LabText& text) {
  return LaidOut(words, text.kana);
}

Forms FormsFor(const LabQuestions& questions, std::size_t ball, Species species) {
  const LabQuestion& q = *questions.balls[ball];
  const Bytes& words = q.text.words;
  const Bytes* name = NameOf(questions, species);
  Forms forms;
  if (q.named == 0) {
    forms.kind = QuestionOutcome::Kind::kNoName;
    return forms;
  }
  if (name == nullptr) {
    forms.kind = QuestionOutcome::Kind::kUnnamed;
    return forms;
  }
  const WordChange name_change{q.name, Like(*name, Span(words, q.name), q.text)};
  const std::optional<std::uint8_t> type = FirstType(questions, species);
  const Bytes* type_name = TypeName(questions, type);
  if (q.phrase) {
    const WordChange no_phrase{*q.phrase, {}};
    forms.plain = Laid(WithChanges(words, {name_change, no_phrase}), q.text);
    if (q.type && type_name != nullptr) {
      forms.full = Laid(WithChanges(words, {name_change, TypeChange(words, *q.type, *type_name,
                                                                    q.text, questions.grammar)}),
                        q.text);
    } else if (type && FirstType(questions, q.named) == type) {
      // The phrase says the type, in words Tavirn cannot tell: right as it
      // stands for a creature of the same type.
      forms.full = Laid(WithChanges(words, {name_change}), q.text);
    }
    return forms;
  }
  forms.plain = Laid(WithChanges(words, {name_change}), q.text);
  // A phrase left out by an earlier save comes back from a question that
  // kept its own.
  const std::optional<std::size_t> place = PhrasePlace(words, q.name, q.text.kana);
  for (std::size_t other = 0; other < kSlotCount && place && type_name != nullptr; ++other) {
    const std::optional<LabQuestion>& donor = questions.balls[other];
    if (other == ball || !donor || !donor->phrase || !donor->type) continue;
    const Bytes& donor_words = donor->text.words;
    const WordChange type_change =
        TypeChange(donor_words, *donor->type, *type_name, donor->text, questions.grammar);
    // The donor's phrase with this type in it.
    Bytes phrase = WithChanges(donor_words, {type_change});
    const std::ptrdiff_t grown = static_cast<std::ptrdiff_t>(phrase.size()) -
                                 static_cast<std::ptrdiff_t>(donor_words.size());
    phrase = Bytes(phrase.begin() + static_cast<std::ptrdiff_t>(donor->phrase->begin),
                   phrase.begin() + static_cast<std::ptrdiff_t>(donor->phrase->end) + grown);
    forms.full = Laid(WithChanges(words, {name_change, {{*place, *place}, phrase}}), q.text);
    break;
  }
  return forms;
}

std::size_t SizeOf(const LabText& text, const Bytes& words) {
  return text.opening.size() + words.size() + 1;
}

enum class Choice { kFull, kPlain, kAsItIs };

struct Member {
  std::size_t ball = 0;
  Forms forms;
  Choice choice = Choice::kAsItIs;

  const Bytes* Words() const {
    if (choice == Choice::kFull) return &*forms.full;
    if (choice == Choice::kPlain) return &*forms.plain;
    return nullptr;
  }
};

// Lays the questions of `members`, one after another from `at` in `room`
// bytes, and adds what to write to `change`.
void LayRoom(const LabQuestions& questions, std::vector<Member>& members, std::uint64_t at,
             std::size_t room, QuestionChange& change) {
  auto size = [&](const Member& m) {
    const LabQuestion& q = *questions.balls[m.ball];
    const Bytes* words = m.Words();
    return words == nullptr ? q.bytes.size() : SizeOf(q.text, *words);
  };
  auto total = [&] {
    std::size_t sum = 0;
    for (const Member& m : members) sum += size(m);
    return sum;
  };
  for (Member& m : members) {
    m.choice = m.forms.full ? Choice::kFull : m.forms.plain ? Choice::kPlain : Choice::kAsItIs;
  }
  // Without the phrase of a type, the longest question first; then left as
  // they are, those that grew most first.
  while (total() > room) {
    Member* longest = nullptr;
    for (Member& m : members) {
      if (m.choice == Choice::kFull && m.forms.plain && (!longest || size(m) > size(*longest)))
        longest = &m;
    }
    if (longest != nullptr) {
      longest->choice = Choice::kPlain;
      continue;
    }
    Member* grown = nullptr;
    for (Member& m : members) {
      if (m.choice != Choice::kAsItIs && (!grown || size(m) > size(*grown))) grown = &m;
    }
    grown->choice = Choice::kAsItIs;
    change.outcomes[grown->ball].kind = QuestionOutcome::Kind::kNoRoom;
  }
  std::vector<Bytes> laid(members.size());
  auto text_of = [&](const Member& m) {
    LabText text = questions.balls[m.ball]->text;
    text.words = *m.Words();
    return text;
  };
  for (std::size_t i = 0; i < members.size(); ++i) {
    const Member& m = members[i];
    laid[i] =
        m.choice == Choice::kAsItIs ? questions.balls[m.ball]->bytes : *LabTextBytes(text_of(m), 0);
  }
  // What is left over, the last rewritten question ends with.
  std::size_t padding = room - total();
  for (std::size_t i = members.size(); i-- > 0 && padding != 0;) {
    if (members[i].choice == Choice::kAsItIs) continue;
    if (std::optional<Bytes> padded = LabTextBytes(text_of(members[i]), padding)) {
      laid[i] = std::move(*padded);
      padding = 0;
    }
  }
  if (padding != 0) {
    // No line has room for the one byte left over: the questions stay.
    for (std::size_t i = 0; i < members.size(); ++i) {
      Member& m = members[i];
      if (m.choice != Choice::kAsItIs)
        change.outcomes[m.ball].kind = QuestionOutcome::Kind::kNoRoom;
      m.choice = Choice::kAsItIs;
      laid[i] = questions.balls[m.ball]->bytes;
    }
  }
  std::uint64_t offset = at;
  for (std::size_t i = 0; i < members.size(); ++i) {
    const LabQuestion& q = *questions.balls[members[i].ball];
    const std::uint16_t address = BankedAddress::Of(offset).address;
    change.writes.push_back({q.pointer, static_cast<std::uint8_t>(address & 0xFF)});
    change.writes.push_back({q.pointer + 1, static_cast<std::uint8_t>(address >> 8)});
    for (std::uint8_t byte : laid[i]) change.writes.push_back({offset++, byte});
    QuestionOutcome& outcome = change.outcomes[members[i].ball];
    const std::optional<LabText> read = ReadLabText(laid[i], q.text.kana, q.text.letters);
    outcome.shown = read ? ShownText(*read) : ShownText(q.text);
    outcome.changed = read && (read->words != q.text.words || read->opening != q.text.opening);
    if (outcome.kind == QuestionOutcome::Kind::kNoRoom ||
        outcome.kind == QuestionOutcome::Kind::kNoName ||
        outcome.kind == QuestionOutcome::Kind::kUnnamed) {
      continue;
    }
    outcome.kind = members[i].choice == Choice::kPlain ? QuestionOutcome::Kind::kWithoutType
                                                       : QuestionOutcome::Kind::kNamed;
  }
}

}  // namespace

std::vector<HeldBytes> LabQuestions::Held() const {
  std::vector<HeldBytes> held;
  for (const std::optional<LabQuestion>& q : balls) {
    if (q) held.push_back({q->at, q->bytes});
  }
  return held;
}

QuestionChange RewriteQuestions(const LabQuestions& questions,
                                const std::array<Species, kSlotCount>& balls) {
  QuestionChange change;
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    if (questions.balls[i]) order.push_back(i);
  }
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return questions.balls[a]->at < questions.balls[b]->at;
  });
  // Two balls that show one text cannot each have their own.
  for (std::size_t k = 1; k < order.size(); ++k) {
    const LabQuestion& before = *questions.balls[order[k - 1]];
    if (before.at + before.bytes.size() > questions.balls[order[k]]->at) {
      for (std::size_t ball : order) {
        change.outcomes[ball] = {QuestionOutcome::Kind::kNoRoom, false,
                                 ShownText(questions.balls[ball]->text)};
      }
      return change;
    }
  }
  // Questions that lie one after another share their room.
  for (std::size_t k = 0; k < order.size();) {
    std::vector<Member> members;
    const std::uint64_t at = questions.balls[order[k]]->at;
    std::uint64_t end = at;
    while (k < order.size() && questions.balls[order[k]]->at == end) {
      const std::size_t ball = order[k];
      Member m;
      m.ball = ball;
      m.forms = FormsFor(questions, ball, balls[ball]);
      change.outcomes[ball].kind = m.forms.kind;
      members.push_back(std::move(m));
      end += questions.balls[ball]->bytes.size();
      ++k;
    }
    LayRoom(questions, members, at, static_cast<std::size_t>(end - at), change);
  }
  return change;
}

LabQuestions ReadLabQuestions(const std::array<std::optional<QuestionBytes>, kSlotCount>& texts,
                              const std::vector<std::vector<std::uint8_t>>& names,
                              const std::optional<TypeNames>& types,
                              std::span<const std::uint8_t> records, std::size_t entry, bool kana,
                              LetterSet letters, TypeGrammar grammar,
                              const std::array<Species, kSlotCount>& ball_species) {
  LabQuestions questions;
  questions.names = names;
  questions.types = types;
  questions.grammar = grammar;
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    if (!texts[i]) continue;
    const std::optional<LabText> text = ReadLabText(texts[i]->bytes, kana, letters);
    if (!text) continue;
    LabQuestion q;
    q.at = texts[i]->at;
    q.pointer = texts[i]->pointer;
    q.bytes.assign(texts[i]->bytes.begin(),
                   texts[i]->bytes.begin() + static_cast<std::ptrdiff_t>(text->size));
    q.text = *text;
    // The ball's own creature first, then the other balls', then any.
    std::vector<Species> candidates(ball_species.begin(), ball_species.end());
    std::swap(candidates[0], candidates[i]);
    for (Species s = 1; s <= names.size(); ++s) candidates.push_back(s);
    for (Species s : candidates) {
      const Bytes* name = NameOf(questions, s);
      if (name == nullptr) continue;
      if (const std::optional<WordSpan> found = FindWord(q.text.words, *name, kana, letters)) {
        q.named = s;
        q.name = *found;
        break;
      }
    }
    questions.balls[i] = std::move(q);
  }
  // Which byte of a record is the first type: the one whose names the
  // questions' own type words begin with.
  auto type_of = [&](Species s, std::size_t at) -> std::optional<std::uint8_t> {
    const std::size_t offset = (s - 1u) * entry + at;
    if (s == 0 || at >= entry || offset >= records.size()) return std::nullopt;
    return records[offset];
  };
  std::optional<std::size_t> type_byte;
  for (std::size_t at : kTypeBytes) {
    std::size_t matched = 0;
    bool all = true;
    for (const std::optional<LabQuestion>& q : questions.balls) {
      if (!q || q->named == 0) continue;
      const Bytes* type_name = TypeName(questions, type_of(q->named, at));
      const bool found =
          type_name != nullptr && FindTypeWord(q->text.words, *type_name, kana, letters);
      all = all && found;
      matched += found ? 1 : 0;
    }
    if (all && matched > 0) {
      type_byte = at;
      break;
    }
  }
  // A question whose type word is in words of its own (the Italian
  // release's "fuoco") tells nothing; the releases' records do.
  if (!type_byte && entry == kReleasesEntry) type_byte = kReleasesTypeByte;
  if (type_byte && entry > 0) {
    for (std::size_t offset = *type_byte; offset < records.size(); offset += entry) {
      questions.first_types.push_back(records[offset]);
    }
  }
  for (std::optional<LabQuestion>& q : questions.balls) {
    if (!q || q->named == 0) continue;
    if (const Bytes* type_name = TypeName(questions, FirstType(questions, q->named))) {
      q->type = FindTypeWord(q->text.words, *type_name, kana, letters);
    }
    q->phrase = FindTypePhrase(q->text.words, q->name, q->type, kana);
  }
  return questions;
}

}  // namespace tavirn
