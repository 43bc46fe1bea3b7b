// The language in use, as the system or the browser names one, and the
// words in it: English where Tavirn lacks the language or the message.

#include "words/catalog.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tavirn {
namespace {

TEST(Catalog, SpeaksTheFirstLanguageItKnows) {
  struct Case {
    std::vector<std::string> tags;
    const char* language;
    const char* save;
  } cases[] = {
      {{"de_DE.UTF-8"}, "de", "Speichern!"},
      {{"fr-CA"}, "fr", "Enregistrer\u202f!"},
      {{"pt_BR", "es"}, "es", "¡Guardar!"},
      {{"it@euro"}, "it", "Salva!"},
      {{"JA"}, "ja", "保存！"},
      {{"en_GB", "de"}, "en", "Save!"},  // English where it comes first.
      {{"C"}, "en", "Save!"},
      {{"POSIX.UTF-8"}, "en", "Save!"},
      {{"pt_BR"}, "en", "Save!"},
      {{}, "en", "Save!"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SetLanguage(c.tags), c.language);
    EXPECT_EQ(Language(), c.language);
    EXPECT_STREQ(Tr("Save!"), c.save);
    // A message without a translation stands in English, word for word.
    EXPECT_STREQ(Tr("No such message"), "No such message");
  }
  SetLanguage({});
  EXPECT_EQ(SpokenLanguages().front().code, "en");
  EXPECT_EQ(SpokenLanguages().size(), 6u);
}

// Numbers take the form each language gives them; the words go where the
// sentence puts them.
TEST(Catalog, NumbersAndPlacesAsEachLanguageNeeds) {
  struct Case {
    const char* language;
    unsigned long n;
    const char* saved;
  } cases[] = {
      {"en", 1, "Saved! 1 byte written."},
      {"en", 0, "Saved! 0 bytes written."},
      {"de", 1, "Gespeichert! 1 Byte geschrieben."},
      {"de", 5, "Gespeichert! 5 Bytes geschrieben."},
      // Zero is plural in German, Spanish and Italian, singular in French.
      {"de", 0, "Gespeichert! 0 Bytes geschrieben."},
      {"es", 0, "¡Guardado! 0 bytes escritos."},
      {"it", 0, "Salvato! 0 byte scritti."},
      {"fr", 0, "Enregistré\u202f! 0 octet écrit."},
      {"fr", 2, "Enregistré\u202f! 2 octets écrits."},
      {"ja", 1, "保存しました！1バイト書き込みました。"},
      {"ja", 9, "保存しました！9バイト書き込みました。"},
  };
  for (const Case& c : cases) {
    SetLanguage({c.language});
    EXPECT_EQ(Fill(TrN("Saved! {1} byte written.", "Saved! {1} bytes written.", c.n),
                   {std::to_string(c.n)}),
              c.saved);
  }
  SetLanguage({});
  EXPECT_EQ(Fill("{2} then {1}, {3} and {x}", {"one", "two"}), "two then one, {3} and {x}");
  // Words put in stand as they are: a file or a hack's name may hold braces.
  EXPECT_EQ(Fill("{1} and {2}", {"{2}.gbc", "x"}), "{2}.gbc and x");
}

TEST(Catalog, NumbersInSentencesAreGroupedAsEachLanguageGroupsThem) {
  struct Case {
    const char* language;
    const char* grouped;
  } cases[] = {
      {"en", "1573239"},   {"de", "1.573.239"}, {"fr", "1\u202f573\u202f239"},
      {"es", "1.573.239"}, {"it", "1.573.239"}, {"ja", "1,573,239"},
  };
  for (const Case& c : cases) {
    SetLanguage({c.language});
    EXPECT_EQ(Grouped(1573239), c.grouped) << c.language;
    EXPECT_EQ(Grouped(999), "999") << c.language;
    EXPECT_EQ(Grouped(0), "0") << c.language;
  }
  SetLanguage({"de"});
  EXPECT_EQ(Grouped(18446744073709551615ULL), "18.446.744.073.709.551.615");
  SetLanguage({"pseudo"});
  EXPECT_EQ(Grouped(1573239), "1573239");
  SetLanguage({});
}

TEST(Catalog, ListsInTheLanguageInUse) {
  EXPECT_EQ(Listed({}), "");
  EXPECT_EQ(Listed({"Berry"}), "Berry");
  EXPECT_EQ(Listed({"Berry", "Leftovers"}), "Berry and Leftovers");
  EXPECT_EQ(Listed({"A", "B", "C", "D"}), "A, B, C and D");
  SetLanguage({"ja"});
  EXPECT_EQ(Listed({"A", "B", "C"}), "A、B、C");
  SetLanguage({"de"});
  EXPECT_EQ(Listed({"A", "B", "C"}), "A, B und C");
  SetLanguage({});
}

// The pseudo-language marks every message and makes it at least 40% longer,
// its placeholders kept, so that a test sees any word left untranslated and
// any widget too small.
TEST(Catalog, ThePseudoLanguageMarksAndLengthensEveryMessage) {
  EXPECT_EQ(SetLanguage({"pseudo"}), "pseudo");
  EXPECT_STREQ(Tr("Save!"), "⟦Sávé!~~⟧");
  EXPECT_EQ(Tr("Save!"), Tr("Save!"));  // Made once: the same text each time.
  EXPECT_EQ(Fill(Tr("Slot {1}: the lab shows {2} but hands over {3}"), {"1", "Pikachu", "Eevee"}),
            "⟦Slót 1: thé láb shóws Pikachu bút háñds óvér Eevee~~~~~~~~~~~~~~~~~~~⟧");
  EXPECT_EQ(Fill(TrN("Saved! {1} byte written.", "Saved! {1} bytes written.", 2), {"2"}),
            "⟦Sávéd! 2 býtés wríttéñ.~~~~~~~~~~⟧");
  EXPECT_EQ(Listed({"A", "B", "C"}), "⟦⟦A, B~~~~⟧ áñd C~~~~~⟧");
  const std::string english = "Choose File > Load to open a Gold, Silver or Crystal image";
  const std::string pseudo = Tr(english.c_str());
  EXPECT_GE(pseudo.size(), english.size() * 14 / 10);
  SetLanguage({});
  EXPECT_STREQ(Tr("Save!"), "Save!");
}

TEST(Catalog, ReadsTheEnvironmentAsGettextDoes) {
  struct Case {
    const char* language;  // LANGUAGE
    const char* all;       // LC_ALL
    const char* messages;  // LC_MESSAGES
    const char* lang;      // LANG
    std::vector<std::string> tags;
  } cases[] = {
      {nullptr, nullptr, nullptr, "de_DE.UTF-8", {"de_DE.UTF-8"}},
      {nullptr, "fr_FR.UTF-8", nullptr, "de_DE.UTF-8", {"fr_FR.UTF-8"}},
      {nullptr, nullptr, "it_IT", "de_DE.UTF-8", {"it_IT"}},
      {"ja:de", nullptr, nullptr, "de_DE.UTF-8", {"ja", "de", "de_DE.UTF-8"}},
      // LANGUAGE counts only where a locale other than C is set.
      {"ja:de", "C", nullptr, nullptr, {"C"}},
      {"ja:de", nullptr, nullptr, "POSIX", {"POSIX"}},
      {"ja", nullptr, nullptr, nullptr, {}},
  };
  for (const Case& c : cases) {
    for (const auto& [name, value] : {std::pair{"LANGUAGE", c.language},
                                      {"LC_ALL", c.all},
                                      {"LC_MESSAGES", c.messages},
                                      {"LANG", c.lang}}) {
      if (value == nullptr) {
        ::unsetenv(name);
      } else {
        ::setenv(name, value, 1);
      }
    }
    EXPECT_EQ(EnvironmentLanguages(), c.tags);
  }
}

}  // namespace
}  // namespace tavirn
