#include "game/starters/lab_questions.h"

#include <algorithm>
#include <array>
#include <utility>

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
constexpr std::size_t kPolishedEntry = 34;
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

// A question's words laid out in the box, and the bytes they take.
struct Form {
  Bytes words;
  std::size_t size = 0;
};

// A question's words in the two forms a save may give them.
struct Forms {
  std::optional<Form> full;   // With the phrase of its type.
  std::optional<Form> plain;  // Without it.
  QuestionOutcome::Kind kind = QuestionOutcome::Kind::kNamed;
};

// `words` laid out in the box, where they can be written as `text` is.
std::optional<Form> Laid(const Bytes& words, const LabText& text) {
  std::optional<Bytes> laid = LaidOut(words, text.kana);
  if (!laid) return std::nullopt;
  LabText written = text;
  written.words = *laid;
  const std::optional<Bytes> bytes = LabTextBytes(written, 0);
  if (!bytes) return std::nullopt;
  return Form{std::move(*laid), bytes->size()};
}

Forms FormsFor(const LabQuestions& questions, const LabQuestion& q, Species species) {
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
  if (!q.question) return forms;  // A line of its own, which names no type.
  // A phrase left out by an earlier save comes back from a question that
  // kept its own.
  const std::optional<std::size_t> place = PhrasePlace(words, q.name, q.text.kana);
  for (std::size_t other = 0; other < kSlotCount && place && type_name != nullptr; ++other) {
    const std::optional<LabQuestion>& donor = questions.balls[other];
    if (!donor || &*donor == &q || !donor->phrase || !donor->type) continue;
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

// The text `source` holds, read as `text`, that follows ball `follows`.
LabQuestion TextOf(const QuestionBytes& source, const LabText& text, std::size_t follows) {
  LabQuestion q;
  q.at = source.at;
  q.pointers = {source.pointer};
  q.follows = follows;
  q.bytes.assign(source.bytes.begin(),
                 source.bytes.begin() + static_cast<std::ptrdiff_t>(text.size));
  q.text = text;
  return q;
}

enum class Choice { kFull, kPlain, kAsItIs };

struct Member {
  std::size_t id = 0;  // Of the texts RewriteQuestions lays.
  Forms forms;
  Choice choice = Choice::kAsItIs;

  const Form* Chosen() const {
    if (choice == Choice::kFull) return &*forms.full;
    if (choice == Choice::kPlain) return &*forms.plain;
    return nullptr;
  }
};

// Lays the questions of `members`, one after another from `at` in `room`
// bytes, and adds what to write to `change`.
void LayRoom(const std::vector<const LabQuestion*>& texts, std::vector<Member>& members,
             std::uint64_t at, std::size_t room, std::vector<QuestionOutcome>& outcomes,
             std::vector<ByteWrite>& writes) {
  auto size = [&](const Member& m) {
    const Form* form = m.Chosen();
    return form == nullptr ? texts[m.id]->bytes.size() : form->size;
  };
  auto total = [&] {
    std::size_t sum = 0;
    for (const Member& m : members) sum += size(m);
    return sum;
  };
  for (Member& m : members) {
    m.choice = m.forms.full ? Choice::kFull : m.forms.plain ? Choice::kPlain : Choice::kAsItIs;
    // A name found whose new words fit no line, or have no code, stays.
    if (m.choice == Choice::kAsItIs && outcomes[m.id].kind == QuestionOutcome::Kind::kNamed) {
      outcomes[m.id].kind = QuestionOutcome::Kind::kNoRoom;
    }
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
    outcomes[grown->id].kind = QuestionOutcome::Kind::kNoRoom;
  }
  std::vector<Bytes> laid(members.size());
  auto text_of = [&](const Member& m) {
    LabText text = texts[m.id]->text;
    text.words = m.Chosen()->words;
    return text;
  };
  for (std::size_t i = 0; i < members.size(); ++i) {
    const Member& m = members[i];
    laid[i] = m.choice == Choice::kAsItIs ? texts[m.id]->bytes : *LabTextBytes(text_of(m), 0);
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
      if (m.choice != Choice::kAsItIs) outcomes[m.id].kind = QuestionOutcome::Kind::kNoRoom;
      m.choice = Choice::kAsItIs;
      laid[i] = texts[m.id]->bytes;
    }
  }
  std::uint64_t offset = at;
  for (std::size_t i = 0; i < members.size(); ++i) {
    const LabQuestion& q = *texts[members[i].id];
    const std::uint16_t address = BankedAddress::Of(offset).address;
    for (std::uint64_t pointer : q.pointers) {
      writes.push_back({pointer, static_cast<std::uint8_t>(address & 0xFF)});
      writes.push_back({pointer + 1, static_cast<std::uint8_t>(address >> 8)});
    }
    for (std::uint8_t byte : laid[i]) writes.push_back({offset++, byte});
    QuestionOutcome& outcome = outcomes[members[i].id];
    const std::optional<LabText> read = ReadLabTextLike(laid[i], q.text);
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

void LabQuestions::Pin(std::span<const std::pair<std::uint64_t, std::uint64_t>> taken) {
  auto pin = [&](LabQuestion& text) {
    text.pinned = text.pinned || std::any_of(taken.begin(), taken.end(), [&](const auto& range) {
                    return text.at < range.second && range.first < text.at + text.bytes.size();
                  });
  };
  for (std::optional<LabQuestion>& question : balls) {
    if (question) pin(*question);
  }
  for (LabQuestion& line : lines) pin(line);
}

std::vector<HeldBytes> LabQuestions::Held() const {
  std::vector<HeldBytes> held;
  for (const std::optional<LabQuestion>& q : balls) {
    if (q) held.push_back({q->at, q->bytes});
  }
  for (const LabQuestion& line : lines) held.push_back({line.at, line.bytes});
  return held;
}

QuestionChange RewriteQuestions(const LabQuestions& questions,
                                const std::array<Species, kSlotCount>& balls) {
  // The balls' questions first, then the lines that name a ball's creature.
  std::vector<const LabQuestion*> texts;
  std::vector<Species> species;
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    texts.push_back(questions.balls[i] ? &*questions.balls[i] : nullptr);
    species.push_back(balls[i]);
  }
  for (const LabQuestion& line : questions.lines) {
    texts.push_back(&line);
    species.push_back(balls[line.follows % kSlotCount]);
  }
  std::vector<QuestionOutcome> outcomes(texts.size());
  QuestionChange change;
  auto finish = [&] {
    for (std::size_t i = 0; i < kSlotCount; ++i) change.outcomes[i] = outcomes[i];
    change.lines.assign(outcomes.begin() + kSlotCount, outcomes.end());
    return std::move(change);
  };
  std::vector<std::size_t> order;
  for (std::size_t id = 0; id < texts.size(); ++id) {
    if (texts[id] != nullptr) order.push_back(id);
  }
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return texts[a]->at < texts[b]->at; });
  // Texts that share bytes cannot each have words of their own, and moving
  // one would move the other's bytes under it; a text that shares bytes
  // with what a save writes otherwise would overwrite them: all stay as
  // they are.
  for (std::size_t k = 0; k < order.size(); ++k) {
    const bool overlaps =
        k > 0 && texts[order[k - 1]]->at + texts[order[k - 1]]->bytes.size() > texts[order[k]]->at;
    if (!overlaps && !texts[order[k]]->pinned) continue;
    for (std::size_t id : order) {
      outcomes[id] = {QuestionOutcome::Kind::kNoRoom, false, ShownText(texts[id]->text)};
    }
    return finish();
  }
  // Texts that lie one after another share their room.
  for (std::size_t k = 0; k < order.size();) {
    std::vector<Member> members;
    const std::uint64_t at = texts[order[k]]->at;
    std::uint64_t end = at;
    while (k < order.size() && texts[order[k]]->at == end) {
      const std::size_t id = order[k];
      Member m;
      m.id = id;
      m.forms = FormsFor(questions, *texts[id], species[id]);
      outcomes[id].kind = m.forms.kind;
      members.push_back(std::move(m));
      end += texts[id]->bytes.size();
      ++k;
    }
    LayRoom(texts, members, at, static_cast<std::size_t>(end - at), outcomes, change.writes);
  }
  return finish();
}

LabQuestions ReadLabQuestions(const std::array<std::optional<QuestionBytes>, kSlotCount>& texts,
                              const std::vector<QuestionBytes>& others,
                              const std::vector<std::vector<std::uint8_t>>& names,
                              const std::optional<TypeNames>& types,
                              std::span<const std::uint8_t> records, std::size_t entry, bool kana,
                              LetterSet letters, TypeGrammar grammar,
                              const std::array<Species, kSlotCount>& ball_species,
                              std::shared_ptr<const PolishedCodec> polished) {
  auto read = [&](std::span<const std::uint8_t> bytes) {
    return polished ? ReadPolishedText(bytes, polished) : ReadLabText(bytes, kana, letters);
  };
  LabQuestions questions;
  questions.names = names;
  questions.types = types;
  questions.grammar = grammar;
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    if (!texts[i]) continue;
    const std::optional<LabText> text = read(texts[i]->bytes);
    if (!text) continue;
    LabQuestion q = TextOf(*texts[i], *text, i);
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
  // The other texts that name a ball's creature, each once however many
  // scripts show it.
  for (const QuestionBytes& other : others) {
    const bool question = std::any_of(questions.balls.begin(), questions.balls.end(),
                                      [&](const auto& q) { return q && q->at == other.at; });
    if (question) continue;
    const auto known = std::find_if(questions.lines.begin(), questions.lines.end(),
                                    [&](const LabQuestion& l) { return l.at == other.at; });
    if (known != questions.lines.end()) {
      if (std::find(known->pointers.begin(), known->pointers.end(), other.pointer) ==
          known->pointers.end()) {
        known->pointers.push_back(other.pointer);
      }
      continue;
    }
    const std::optional<LabText> text = read(other.bytes);
    if (!text) continue;
    for (std::size_t ball = 0; ball < kSlotCount; ++ball) {
      const Bytes* name = NameOf(questions, ball_species[ball]);
      const std::optional<WordSpan> found =
          name ? FindWord(text->words, *name, kana, letters) : std::nullopt;
      if (!found) continue;
      LabQuestion line = TextOf(other, *text, ball);
      line.question = false;
      line.named = ball_species[ball];
      line.name = *found;
      questions.lines.push_back(std::move(line));
      break;
    }
  }
  // Which byte of a record is the first type: the one whose names the
  // questions' own type words begin with.
  auto type_of = [&](Species s, std::size_t at) -> std::optional<std::uint8_t> {
    const std::size_t offset = (s - 1u) * entry + at;
    if (s == 0 || at >= entry || offset >= records.size()) return std::nullopt;
    return records[offset];
  };
  std::optional<std::size_t> type_byte;
  // Polished Crystal's records, without a species byte, keep the types
  // first of all.
  std::vector<std::size_t> tried(kTypeBytes.begin(), kTypeBytes.end());
  if (entry == kPolishedEntry) std::rotate(tried.begin(), tried.begin() + 2, tried.end());
  for (std::size_t at : tried) {
    std::size_t matched = 0;
    bool all = true;
    for (const std::optional<LabQuestion>& q : questions.balls) {
      // A question that does without its type (after an earlier save) has
      // no word to tell.
      if (!q || q->named == 0 || !FindTypePhrase(q->text.words, q->name, std::nullopt, kana)) {
        continue;
      }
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
