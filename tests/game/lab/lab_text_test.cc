// Each ball's question as the player reads it, from the releases' own
// bytes: every language's letters, its breaks, and the texts Tavirn cannot
// read, which it leaves unread rather than show wrong.

#include "game/lab/lab_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_image.h"

namespace tavirn {
namespace {

// Runs ShownText over texts written out in hex and compares the single line it returns, or the
// nullopt it gives for a text it cannot follow. The rows that read name the letter set of their
// release, and the kana flag is set just for the Japanese one. The rows to be refused all use the
// English letters, so what stops them is the bytes. A last text is built in code, as it has to be
// longer than the limit.
TEST(LabText, EachReleasesQuestionReadsAsItsPlayersReadIt) {
  struct Case {
    const char* release;
    bool kana;
    LetterSet letters;
    // Capitals count up from 80 and small letters from a0, 7f is a space and 57 ends the text.
    // Some codes print more than one letter: 98 ae b4 d1 ab is Y, o, u, 'l, l, and 54 8c 8e 8d is
    // POKéMON.
    const char* bytes;
    // A break, 4f, 51 or 55, shows as one space, and 7f 4f still gives one between ELM: and MEW.
    // In kana 4f shows nothing, so the two words join.
    const char* shown;
  } cases[] = {
      {"English, ball 1", false, LetterSet::kEnglish,
       "00 84 8b 8c 9c 7f 98 ae b4 d1 ab 7f b3 a0 aa a4 4f 82 98 8d 83 80 90 94 88 8b f4 7f b3 a7 "
       "a4 55 a5 a8 b1 a4 7f 54 8c 8e 8d e6 57",
       "ELM: You'll take CYNDAQUIL, the fire POKéMON?"},
      {"English, ball 3", false, LetterSet::kEnglish,
       "00 84 8b 8c 9c 7f 92 ae f4 7f b8 ae b4 7f ab a8 aa a4 4f 82 87 88 8a 8e 91 88 93 80 f4 7f "
       "b3 a7 a4 55 a6 b1 a0 b2 b2 7f 54 8c 8e 8d e6 57",
       "ELM: So, you like CHIKORITA, the grass POKéMON?"},
      {"French, ball 2", false, LetterSet::kFrenchGerman,
       "00 8f 91 8e 85 e8 8e 91 8c 84 9c 7f 95 a4 b4 b7 e3 b3 b4 4f 8a 80 88 8c 88 8d 94 92 f4 7f "
       "ab a4 55 54 8c 8e 8d 7f d5 a4 a0 b4 e6 57",
       "PROF.ORME: Veux-tu KAIMINUS, le POKéMON d'eau?"},
      {"German, ball 3, over two boxes", false, LetterSet::kFrenchGerman,
       "00 8b 88 8d 83 9c 7f 84 ad b3 b2 a2 a7 a4 a8 a3 a4 b2 b3 4f a3 b4 7f a3 a8 a2 a7 7f a5 c5 "
       "b1 51 84 8d 83 88 95 88 84 f4 7f a3 a0 b2 4f 8f a5 ab a0 ad b9 a4 ad e3 54 8c 8e 8d e6 57",
       "LIND: Entscheidest du dich für ENDIVIE, das Pflanzen-POKéMON?"},
      {"Spanish, ball 1", false, LetterSet::kSpanishItalian,
       "00 84 8b 8c 9c 7f e4 90 b4 a8 a4 b1 a4 b2 7f a0 4f 82 98 8d 83 80 90 94 88 8b f4 7f a4 ab "
       "55 54 8c 8e 8d 7f a3 a4 7f a5 b4 a4 a6 ae e6 57",
       "ELM: ¿Quieres a CYNDAQUIL, el POKéMON de fuego?"},
      {"Italian, ball 2", false, LetterSet::kSpanishItalian,
       "00 84 8b 8c 9c 7f 8f b1 a4 ad a3 a8 4f 93 8e 93 8e 83 88 8b 84 f4 7f 54 8c 8e 8d 55 a3 a8 "
       "7f b3 a8 af ae 7f a0 a2 b0 b4 a0 e6 57",
       "ELM: Prendi TOTODILE, POKéMON di tipo acqua?"},
      {"A hack's name tag, then the text", false, LetterSet::kEnglish,
       "17 7f 84 ab ac 7f 50 00 98 ae b4 d1 ab 7f b3 a0 aa a4 4f 82 b8 ad a3 a0 b0 b4 a8 ab e6 57",
       "Elm: You'll take Cyndaquil?"},
      {"Laid out again: ending spaces and 50 00 show nothing", false, LetterSet::kEnglish,
       "00 84 8b 8c 9c 7f 4f 8c 84 96 e6 7f 50 00 50 00 57", "ELM: MEW?"},
      {"Japanese, ball 1", true, LetterSet::kEnglish,
       "00 82 91 06 72 ce c9 b5 25 54 4f 9a 98 80 a5 8b 1d bd d9 c9 b6 b2 e7 e6 57",
       "ウツギ『ほのおのポケモンヒノアラシにするのかい！？"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.release);
    EXPECT_EQ(ShownText(test::HexBytes(c.bytes), c.kana, c.letters),
              std::optional<std::string>(c.shown));
  }
}

TEST(LabText, ATextTavirnCannotReadIsLeftUnread) {
  struct Case {
    const char* name;
    // In the fourth row 50 meets 57, not the 00 that lets a text go on after it. In the fifth, 17
    // opens a name tag and no 50 closes it.
    const char* bytes;
  } cases[] = {
      {"a name from memory", "00 84 8b 8c 9c 7f 01 34 d1 e6 57"},
      {"Polished Crystal's compressed text", "84 5d 13 9a 42 57"},
      {"no end", "00 84 8b 8c 9c 7f 98 ae b4"},
      {"a string ended without more", "00 84 8b 8c 50 57"},
      {"a name tag that never ends", "17 7f 84 ab ac 7f 84 ab ac 7f 84 ab ac 7f 84 ab ac 7f 84 57"},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ShownText(test::HexBytes(c.bytes), false, LetterSet::kEnglish), std::nullopt);
  }
  // No question runs on past kMostTextBytes.
  std::vector<std::uint8_t> endless(kMostTextBytes + 10, 0x80);
  // With 00 to open it, 57 to end it and the letter A between, nothing but its length can have
  // this text refused.
  endless[0] = 0x00;
  endless.back() = 0x57;
  EXPECT_EQ(ShownText(endless, false, LetterSet::kEnglish), std::nullopt);
}

}  // namespace
}  // namespace tavirn
