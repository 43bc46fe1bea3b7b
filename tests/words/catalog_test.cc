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
      {{"fr-CA"}, "fr", "Enregistrer !"},
      {{"pt_BR", "es"}, "es", "¡Guardar!"},
      {{"it@euro"}, "it", "Salva!"},
      {{"JA"}, "ja", "セーブ!"},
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
