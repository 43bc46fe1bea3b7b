// What a save makes each ball's question say, from the releases' own
// questions and type names: the new creature's name and type as each
// language writes them, every line within the box, the phrase of a type
// left out where the three would not fit, the way back to the very bytes
// the image held, and the questions Tavirn leaves as they are.

#include "game/starters/lab_questions.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "game/lab/text_layout.h"
#include "game/search/banked_pointers.h"
#include "support/lab_texts.h"
#include "support/polished_texts.h"

namespace tavirn {
namespace {

using test::Bytes;
using test::ReleaseTexts;

// Where the questions lie, in the English Gold and Silver's bank, and
// the writetext commands' addresses.
constexpr std::uint64_t kQuestionsAt = 0x1805E3;
constexpr std::array<std::uint64_t, 3> kPointers{0x1800DA, 0x18011C, 0x180158};

// A lab of one release: its questions one after another, the writetext
// addresses pointing at them, in an image's bytes.
struct Lab {
  const ReleaseTexts* release;
  Bytes image;
  std::size_t entry = 32;
  std::size_t type_at = 7;
  std::map<std::uint8_t, std::uint8_t> renumbered;
  std::vector<Bytes> types;
  std::vector<QuestionBytes> lines;  // The other texts the scripts show.

  explicit Lab(const ReleaseTexts& r) : release(&r), image(0x180700, 0xEE), types(r.types) {
    std::uint64_t at = kQuestionsAt;
    for (std::size_t i = 0; i < 3; ++i) {
      test::PutBytes(image, at, r.questions[i]);
      test::PutWord(image, kPointers[i], BankedAddress::Of(at).address);
      at += r.questions[i].size();
    }
  }

  std::array<std::optional<QuestionBytes>, 3> Texts() const {
    std::array<std::optional<QuestionBytes>, 3> texts;
    for (std::size_t i = 0; i < 3; ++i) {
      const std::uint64_t at =
          BankedAddress{kQuestionsAt / 0x4000, test::WordOf(image, kPointers[i])}.FileOffset();
      texts[i] = QuestionBytes{
          at, kPointers[i],
          Bytes(image.begin() + static_cast<std::ptrdiff_t>(at),
                image.begin() +
                    static_cast<std::ptrdiff_t>(std::min<std::uint64_t>(at + 160, image.size())))};
    }
    return texts;
  }

  LabQuestions Read(const std::array<Species, 3>& balls) const {
    std::vector<Bytes> names(251);
    for (const auto& [species, name] : release->names) names[species - 1] = name;
    // The type names as a release lays them, read as a load reads them.
    Bytes table(0x400, 0);
    test::SetTypeNames(table, 0x100, types);
    const std::optional<TypeNames> read =
        TypeNamesAt(table, 0x050000, 0x050100, release->kana, release->letters);
    EXPECT_TRUE(read);
    const Bytes records = test::BaseStatsRecords(entry, type_at, renumbered);
    return ReadLabQuestions(Texts(), lines, names, read, records, entry, release->kana,
                            release->letters, release->grammar, balls);
  }

  // Saves `now` over balls that held `before`: the outcomes, the image
  // changed by the writes.
  QuestionChange Save(const std::array<Species, 3>& before, const std::array<Species, 3>& now) {
    const QuestionChange change = RewriteQuestions(Read(before), now);
    for (const ByteWrite& write : change.writes) image[write.offset] = write.value;
    return change;
  }
};

constexpr std::array<Species, 3> kOriginal{test::kCyndaquil, test::kTotodile, test::kChikorita};

// Every line of every question the image now holds fits the box, and the
// image changed nowhere but in the questions' bytes and their addresses.
void ExpectLaidWithin(const Lab& lab, const Bytes& before) {
  std::set<std::uint64_t> own;
  std::size_t room = 0;
  for (const Bytes& q : lab.release->questions) room += q.size();
  for (std::uint64_t at = kQuestionsAt; at < kQuestionsAt + room; ++at) own.insert(at);
  for (std::uint64_t p : kPointers) own.insert({p, p + 1});
  for (std::size_t at = 0; at < before.size(); ++at) {
    if (before[at] != lab.image[at]) {
      EXPECT_TRUE(own.count(at)) << "changed outside the questions at " << at;
    }
  }
  for (const std::optional<QuestionBytes>& text : lab.Texts()) {
    const std::optional<LabText> read =
        ReadLabText(text->bytes, lab.release->kana, lab.release->letters);
    if (!read) continue;  // A text that prints a name from memory.
    EXPECT_GE(text->at, kQuestionsAt);
    EXPECT_LE(text->at + read->size, kQuestionsAt + room);
    EXPECT_TRUE(LinesFit(read->words, lab.release->kana)) << ShownText(*read);
  }
}

TEST(LabQuestions, EachReleaseNamesTheNewCreatureAndItsTypeInItsOwnWords) {
  struct Case {
    const char* release;
    std::size_t ball;
    Species species;
    const char* shown;
    QuestionOutcome::Kind kind = QuestionOutcome::Kind::kNamed;
  } cases[] = {
      {"English", 0, test::kPikachu, "ELM: You'll take PIKACHU, the electric POKéMON?"},
      {"English", 2, test::kMew, "ELM: So, you like MEW, the psychic POKéMON?"},
      // As long as the longest, and first: it does without its type.
      {"English", 1, test::kFeraligatr, "ELM: Do you want FERALIGATR?",
       QuestionOutcome::Kind::kWithoutType},
      {"French", 0, test::kPikachu, "PROF.ORME: Veux-tu PIKACHU, le POKéMON d'electrik?"},
      {"French", 1, test::kCharmander, "PROF.ORME: Veux-tu SALAMECHE, le POKéMON de feu?"},
      {"French", 2, test::kMew, "PROF.ORME: Veux-tu MEW, le POKéMON de psy?"},
      {"French", 0, test::kChikorita, "PROF.ORME: Veux-tu GERMIGNON, le POKéMON plante?"},
      {"German", 0, test::kTotodile, "LIND: Willst du KARNIMANI, das Wasser-POKéMON?"},
      {"German", 2, test::kPikachu, "LIND: Entscheidest du dich für PIKACHU, das Elektro-POKéMON?"},
      {"German", 1, test::kGeodude, "LIND: Wählst du KLEINSTEIN, das Gestein-POKéMON?"},
      {"Spanish", 0, test::kGeodude, "ELM: ¿Quieres a GEODUDE, el POKéMON de roca?"},
      {"Spanish", 2, test::kVulpix, "ELM: ¿Quieres a VULPIX, el POKéMON de fuego?"},
      {"Spanish", 1, test::kMew, "ELM: ¿Quieres a MEW, el POKéMON de psíquico?"},
      // Italian's questions say the type in words its type names do not
      // have: they keep them for a creature of the same type, else do
      // without them.
      {"Italian", 0, test::kVulpix, "ELM: Vuoi VULPIX, POKéMON di tipo fuoco?"},
      {"Italian", 1, test::kPikachu, "ELM: Prendi PIKACHU?", QuestionOutcome::Kind::kWithoutType},
      {"Dutch", 0, test::kPikachu, "ELM: Je kiest PIKACHU, de elektro-POKéMON?"},
      {"Dutch", 2, test::kGeodude, "ELM: Dus, het is GEODUDE, de steen-POKéMON?"},
      {"Japanese", 0, test::kPikachu, "ウツギ『でんきのポケモンピカチュウにするのかい！？"},
      {"Japanese", 1, test::kMew, "ウツギ『エスパーのポケモンミュウがいいんだね！？"},
      {"Name tag", 0, test::kPikachu, "Elm: You'll take Pikachu, the electric POKémon?"},
      {"Name tag", 2, test::kGeodude, "Elm: So, you like Geodude, the rock POKémon?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.release) + ", ball " + std::to_string(c.ball + 1));
    Lab lab(test::ReleaseTextsOf(c.release));
    const Bytes before = lab.image;
    std::array<Species, 3> balls = kOriginal;
    balls[c.ball] = c.species;
    const QuestionChange change = lab.Save(kOriginal, balls);
    EXPECT_EQ(change.outcomes[c.ball].shown, c.shown);
    EXPECT_EQ(change.outcomes[c.ball].kind, c.kind);
    EXPECT_TRUE(change.outcomes[c.ball].changed);
    // The image asks what the save said it would; the other balls still
    // name their creatures, one perhaps without its type.
    const LabQuestions read = lab.Read(balls);
    for (std::size_t i = 0; i < 3; ++i) {
      ASSERT_TRUE(read.balls[i]);
      EXPECT_EQ(ShownText(read.balls[i]->text), change.outcomes[i].shown);
      EXPECT_EQ(read.balls[i]->named, balls[i]);
    }
    ExpectLaidWithin(lab, before);
  }
}

TEST(LabQuestions, WhereTheThreeDoNotFitTheLongestDoesWithoutItsType) {
  Lab lab(test::ReleaseTextsOf("English"));
  const Bytes original = lab.image;
  // 47 bytes of names and types, where the three questions keep 40.
  const std::array<Species, 3> long_ones{test::kFeraligatr, test::kElectrode, test::kAlakazam};
  const QuestionChange change = lab.Save(kOriginal, long_ones);
  EXPECT_EQ(change.outcomes[0].shown, "ELM: You'll take FERALIGATR, the water POKéMON?");
  EXPECT_EQ(change.outcomes[1].shown, "ELM: Do you want ELECTRODE?");
  EXPECT_EQ(change.outcomes[1].kind, QuestionOutcome::Kind::kWithoutType);
  EXPECT_EQ(change.outcomes[2].shown, "ELM: So, you like ALAKAZAM, the psychic POKéMON?");
  ExpectLaidWithin(lab, original);
  // The way back: the phrase left out comes back from a question that
  // kept its own, and every byte is as it was.
  lab.Save(long_ones, kOriginal);
  EXPECT_EQ(lab.image, original);
}

TEST(LabQuestions, ASaveThereAndBackLeavesTheVeryBytes) {
  for (const ReleaseTexts& release : test::ReleasesTexts()) {
    SCOPED_TRACE(release.name);
    Lab lab(release);
    const Bytes original = lab.image;
    const std::array<Species, 3> short_ones{test::kMew, test::kPikachu, test::kGeodude};
    lab.Save(kOriginal, short_ones);
    EXPECT_NE(lab.image, original);
    ExpectLaidWithin(lab, original);
    lab.Save(short_ones, {test::kCharmander, test::kMew, test::kPikachu});
    ExpectLaidWithin(lab, original);
    lab.Save({test::kCharmander, test::kMew, test::kPikachu}, kOriginal);
    // Italian's phrases, in words of their own, cannot come back once left
    // out: its lab keeps only what it can say.
    if (release.name != "Italian") {
      EXPECT_EQ(lab.image, original);
    }
  }
}

TEST(LabQuestions, TheTypeIsTheByteOfTheRecordsTheQuestionsAgreeWith) {
  // A hack's 37-byte records keep the types at +9, in its own numbering:
  // Fire 9, Water 10, Grass 11, named in mixed case.
  Lab lab(test::ReleaseTextsOf("English"));
  lab.entry = 37;
  lab.type_at = 9;
  lab.renumbered = {{test::kFire, 9},      {test::kWater, 10},   {test::kGrass, 11},
                    {test::kElectric, 12}, {test::kPsychic, 13}, {test::kRock, 5}};
  lab.types = {};
  for (const char* name :
       {"Normal", "Fighting", "Flying", "Poison", "Ground", "Rock", "Bug", "Ghost", "Steel", "Fire",
        "Water", "Grass", "Electric", "Psychic", "Ice", "Dragon", "Dark", "Fairy"}) {
    lab.types.push_back(test::LatinText(name));
  }
  const QuestionChange change =
      lab.Save(kOriginal, {test::kPikachu, test::kGeodude, test::kChikorita});
  EXPECT_EQ(change.outcomes[0].shown, "ELM: You'll take PIKACHU, the electric POKéMON?");
  EXPECT_EQ(change.outcomes[1].shown, "ELM: Do you want GEODUDE, the rock POKéMON?");
  EXPECT_FALSE(change.outcomes[2].changed);
}

TEST(LabQuestions, QuestionsTavirnCannotSayRightAreLeftAsTheyAre) {
  // Ball 2 prints its name from memory, which the scripts already make
  // right; the others, no longer one after another with it, each keep
  // their own bytes.
  Lab lab(test::ReleaseTextsOf("English"));
  Bytes from_memory = test::HexBytes(
      "00 84 8b 8c 9c 7f 83 ae 7f b8 ae b4 7f b6 a0 ad b3 4f 01 34 "
      "d1 f4 7f b3 a7 a4 55 b6 a0 b3 a4 b1 7f 54 8c 8e 8d e6 57");
  from_memory.resize(44, 0x57);
  test::PutBytes(lab.image, kQuestionsAt + 43, from_memory);
  const Bytes before = lab.image;
  const QuestionChange change =
      lab.Save(kOriginal, {test::kPikachu, test::kElectrode, test::kGeodude});
  EXPECT_EQ(change.outcomes[1].kind, QuestionOutcome::Kind::kNone);
  // Alone in its 43 bytes, "the electric #MON" has no room.
  EXPECT_EQ(change.outcomes[0].shown, "ELM: You'll take PIKACHU?");
  EXPECT_EQ(change.outcomes[2].shown, "ELM: So, you like GEODUDE, the rock POKéMON?");
  for (const ByteWrite& write : change.writes) {
    EXPECT_FALSE(write.offset >= kQuestionsAt + 43 && write.offset < kQuestionsAt + 87);
    EXPECT_NE(write.offset, kPointers[1]);
  }
  ExpectLaidWithin(lab, before);

  // A question that names no creature Tavirn finds says what it says.
  Lab own(test::ReleaseTextsOf("English"));
  test::PutBytes(own.image, kQuestionsAt, test::Question("ELM: This one, the/fire #MON?"));
  test::PutBytes(own.image, kQuestionsAt + 30,
                 Bytes(13, 0x00));  // What followed it, no text of the lab's.
  std::array<std::optional<QuestionBytes>, 3> texts = own.Texts();
  EXPECT_EQ(ReadLabQuestions(texts, {}, {}, {}, {}, 32, false, LetterSet::kEnglish,
                             TypeGrammar::kPlain, kOriginal)
                .balls[0]
                ->named,
            0);

  // A hack whose question names another creature than its ball gives: the
  // save names the one it writes.
  Lab other(test::ReleaseTextsOf("English"));
  test::PutBytes(other.image, kQuestionsAt, test::ReleaseTextsOf("English").questions[1]);
  test::PutBytes(other.image, kQuestionsAt + 44, test::ReleaseTextsOf("English").questions[1]);
  test::PutWord(other.image, kPointers[1], BankedAddress::Of(kQuestionsAt + 44).address);
  test::PutBytes(other.image, kQuestionsAt + 88, test::ReleaseTextsOf("English").questions[2]);
  test::PutWord(other.image, kPointers[2], BankedAddress::Of(kQuestionsAt + 88).address);
  const QuestionChange named = RewriteQuestions(other.Read(kOriginal), kOriginal);
  EXPECT_EQ(named.outcomes[0].shown, "ELM: Do you want CYNDAQUIL, the fire POKéMON?");
  EXPECT_TRUE(named.outcomes[0].changed);
}

TEST(LabQuestions, TextsThatShareBytesWithOthersStayAsTheyAre) {
  const std::array<Species, 3> now{test::kPikachu, test::kMew, test::kGeodude};
  // Two balls that show one text.
  Lab shared(test::ReleaseTextsOf("English"));
  test::PutWord(shared.image, kPointers[1], BankedAddress::Of(kQuestionsAt).address);
  QuestionChange change = RewriteQuestions(shared.Read(kOriginal), now);
  EXPECT_TRUE(change.writes.empty());
  EXPECT_EQ(change.outcomes[1].kind, QuestionOutcome::Kind::kNoRoom);
  EXPECT_EQ(change.outcomes[2].kind, QuestionOutcome::Kind::kNoRoom);
  EXPECT_EQ(change.outcomes[2].shown, "ELM: So, you like CHIKORITA, the grass POKéMON?");
  // One laid over bytes a save writes as something else, such as the
  // scripts' own commands.
  Lab lab(test::ReleaseTextsOf("English"));
  LabQuestions questions = lab.Read(kOriginal);
  const std::pair<std::uint64_t, std::uint64_t> script{kQuestionsAt + 50, kQuestionsAt + 51};
  questions.Pin(std::span(&script, 1));
  EXPECT_TRUE(questions.balls[1]->pinned);
  EXPECT_FALSE(questions.balls[0]->pinned);
  change = RewriteQuestions(questions, now);
  EXPECT_TRUE(change.writes.empty());
  EXPECT_EQ(change.outcomes[0].kind, QuestionOutcome::Kind::kNoRoom);
}

TEST(LabQuestions, NewWordsThatFitNoLineLeaveTheQuestionAsItIs) {
  // A hack's name table may hold a name wider than the box.
  Lab lab(test::ReleaseTextsOf("English"));
  std::vector<Bytes> names(251);
  for (const auto& [species, name] : lab.release->names) names[species - 1] = name;
  names[test::kMew - 1] = Bytes(19, 0x8C);
  Bytes table(0x400, 0);
  test::SetTypeNames(table, 0x100, lab.types);
  const LabQuestions questions = ReadLabQuestions(
      lab.Texts(), {}, names, TypeNamesAt(table, 0x050000, 0x050100, false, LetterSet::kEnglish),
      test::BaseStatsRecords(), 32, false, LetterSet::kEnglish, TypeGrammar::kPlain, kOriginal);
  const QuestionChange change =
      RewriteQuestions(questions, {test::kMew, test::kTotodile, test::kChikorita});
  EXPECT_EQ(change.outcomes[0].kind, QuestionOutcome::Kind::kNoRoom);
  EXPECT_FALSE(change.outcomes[0].changed);
  Bytes after = lab.image;
  for (const ByteWrite& write : change.writes) after[write.offset] = write.value;
  EXPECT_EQ(after, lab.image);
}

TEST(LabQuestions, LinesThatNameABallsCreatureNameItsNewOne) {
  // A hack's scripts each tell which ball Lyra takes after the player's:
  // Cyndaquil's script says she received Chikorita, and so on.
  Lab lab(test::ReleaseTextsOf("English"));
  constexpr std::uint64_t kLinesAt = 0x180680;
  const Bytes lines[] = {
      test::HexBytes("00 8b b8 b1 a0 7f b1 a4 a2 a4 a8 b5 a4 a3 4f 82 a7 a8 aa ae "
                     "b1 a8 b3 a0 e7 57"),
      test::Question("Lyra received/Cyndaquil!"), test::Question("Lyra received/Totodile!")};
  auto read_lines = [&] {
    std::vector<QuestionBytes> texts;
    for (std::size_t i = 0; i < 3; ++i) {
      const std::uint64_t pointer = 0x180020 + 4 * i;
      const std::uint64_t at =
          BankedAddress{kLinesAt / 0x4000, test::WordOf(lab.image, pointer)}.FileOffset();
      texts.push_back({at, pointer,
                       Bytes(lab.image.begin() + static_cast<std::ptrdiff_t>(at),
                             lab.image.begin() + static_cast<std::ptrdiff_t>(at + 48))});
    }
    return texts;
  };
  std::uint64_t at = kLinesAt;
  for (std::size_t i = 0; i < 3; ++i) {
    test::PutBytes(lab.image, at, lines[i]);
    test::PutWord(lab.image, 0x180020 + 4 * i, BankedAddress::Of(at).address);
    at += lines[i].size();
  }
  EXPECT_EQ(at - kLinesAt, 77u);
  const Bytes original = lab.image;
  lab.lines = read_lines();
  const std::array<Species, 3> now{test::kPikachu, test::kCyndaquil, test::kTotodile};
  const QuestionChange change = lab.Save(kOriginal, now);
  ASSERT_EQ(change.lines.size(), 3u);
  EXPECT_EQ(change.lines[0].shown, "Lyra received Totodile!");
  EXPECT_EQ(change.lines[1].shown, "Lyra received Pikachu!");
  EXPECT_EQ(change.lines[2].shown, "Lyra received Cyndaquil!");
  // It writes the questions, the lines and the addresses that show them.
  std::set<std::uint64_t> own;
  for (std::uint64_t p : kPointers) own.insert({p, p + 1});
  for (std::uint64_t p = 0x180020; p < 0x18002C; ++p) own.insert(p);
  for (const ByteWrite& write : change.writes) {
    const bool questions = write.offset >= kQuestionsAt && write.offset < kQuestionsAt + 133;
    const bool line = write.offset >= kLinesAt && write.offset < kLinesAt + 77;
    EXPECT_TRUE(questions || line || own.count(write.offset)) << write.offset;
  }
  lab.lines = read_lines();
  lab.Save(now, kOriginal);
  EXPECT_EQ(lab.image, original);
}

TEST(LabQuestions, PolishedCrystalsAreRewrittenInItsCodesWithinTheirBytes) {
  using test::PolishedLetters;
  struct Case {
    PolishedRelease release;
    std::size_t room;
    std::map<std::uint8_t, std::string> names;
    std::array<const char*, 19> types;
    const char* shown;
  } cases[] = {
      {PolishedRelease::kEnglish,
       85,
       {{test::kCyndaquil, "Cyndaquil"},
        {test::kTotodile, "Totodile"},
        {test::kChikorita, "Chikorita"},
        {test::kPikachu, "Pikachu"}},
       {"Normal", "Fighting", "Flying", "Poison", "Ground", "Rock", "Bug", "Ghost", "Steel", "Fire",
        "Water", "Grass", "Electric", "Psychic", "Ice", "Dragon", "Dark", "Fairy", "???"},
       "Elm: You'll take Pikachu, the electric POKémon?"},
      {PolishedRelease::kSpanish,
       92,
       {{test::kCyndaquil, "Cyndaquil"},
        {test::kTotodile, "Totodile"},
        {test::kChikorita, "Chikorita"},
        {test::kPikachu, "Pikachu"}},
       {"Normal", "Lucha", "Volador", "Veneno", "Tierra", "Roca", "Bicho", "Fantasma", "Acero",
        "Fuego", "Agua", "Planta", "Eléctrico", "Psíquico", "Hielo", "Dragón", "Siniestro", "Hada",
        "???"},
       // Longer than the others with its type, it does without it.
       "Elm: ¿Te llevas a Pikachu?"},
      {PolishedRelease::kGerman,
       130,
       {{test::kCyndaquil, "FEURIGEL"},
        {test::kTotodile, "KARNIMANI"},
        {test::kChikorita, "ENDIVIE"},
        {test::kPikachu, "PIKACHU"}},
       {"Normal", "Kampf", "Flug", "Gift", "Boden", "Gestein", "Käfer", "Geist", "Stahl", "Feuer",
        "Wasser", "Pflanze", "Elektro", "Psycho", "Eis", "Drache", "Unlicht", "Fee", "???"},
       "LIND: Willst du PIKACHU, das Elektro-POKéMON?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.release));
    const auto codec = std::make_shared<const PolishedCodec>(
        *PolishedCodecOf(test::PolishedTreeBytes(), c.release));
    const LetterSet letters = LatinLettersOf(c.release);
    std::vector<Bytes> names(0x123);
    for (const auto& [species, name] : c.names) {
      names[species - 1] = *PolishedAsLatin(PolishedLetters(name, c.release), c.release);
    }
    TypeNames types;
    for (const char* type : c.types) {
      types.names.push_back(*PolishedAsLatin(PolishedLetters(type, c.release), c.release));
    }
    const Bytes records = test::BaseStatsRecords(34, 6,
                                                 {{test::kFire, 9},
                                                  {test::kWater, 10},
                                                  {test::kGrass, 11},
                                                  {test::kElectric, 12},
                                                  {test::kPsychic, 13},
                                                  {test::kRock, 5}});
    // The bank holds the three questions and no free byte.
    constexpr std::uint64_t kAt = 0x0A4FF8;
    Bytes image(0x0A8000, 0xFF);
    std::uint64_t at = kAt;
    for (std::size_t i = 0; i < 3; ++i) {
      const Bytes q = test::PolishedText(test::PolishedQuestionTexts(c.release)[i], c.release);
      test::PutBytes(image, at, q);
      test::PutWord(image, kPointers[i] - 0x180000 + 0x0A4000, BankedAddress::Of(at).address);
      at += q.size();
    }
    ASSERT_EQ(at - kAt, c.room);
    const Bytes original = image;
    auto read = [&](const std::array<Species, 3>& balls) {
      std::array<std::optional<QuestionBytes>, 3> texts;
      for (std::size_t i = 0; i < 3; ++i) {
        const std::uint64_t pointer = kPointers[i] - 0x180000 + 0x0A4000;
        const std::uint64_t text =
            BankedAddress{kAt / 0x4000, test::WordOf(image, pointer)}.FileOffset();
        texts[i] = QuestionBytes{text, pointer,
                                 Bytes(image.begin() + static_cast<std::ptrdiff_t>(text),
                                       image.begin() + static_cast<std::ptrdiff_t>(text + 160))};
      }
      return ReadLabQuestions(
          texts, {}, names, types, records, 34, false, letters,
          c.release == PolishedRelease::kGerman ? TypeGrammar::kGerman : TypeGrammar::kPlain, balls,
          codec);
    };
    const std::array<Species, 3> now{test::kPikachu, test::kTotodile, test::kChikorita};
    const QuestionChange change = RewriteQuestions(read(kOriginal), now);
    EXPECT_EQ(change.outcomes[0].shown, c.shown);
    for (const ByteWrite& write : change.writes) {
      const bool own = write.offset >= kAt && write.offset < kAt + c.room;
      const bool pointer = write.offset >= 0x0A4000 && write.offset < 0x0A4200;
      EXPECT_TRUE(own || pointer) << write.offset;
      image[write.offset] = write.value;
    }
    // What the image now holds reads as the save said, and back again.
    const LabQuestions saved = read(now);
    for (std::size_t i = 0; i < 3; ++i) {
      ASSERT_TRUE(saved.balls[i]);
      EXPECT_EQ(ShownText(saved.balls[i]->text), change.outcomes[i].shown);
    }
    const QuestionChange back = RewriteQuestions(saved, kOriginal);
    for (const ByteWrite& write : back.writes) {
      image[write.offset] = write.value;
    }
    EXPECT_EQ(image, original);
  }
}

}  // namespace
}  // namespace tavirn
