// A control's words shown where no access key is: the mark left out as
// each language writes it, and nothing else changed.

#include "words/access_key.h"

#include <gtest/gtest.h>

#include "words/catalog.h"

namespace tavirn {
namespace {

// A mark before a letter goes alone, so "pa&tch" keeps its t, while "(&L)" goes whole, brackets
// and letter too. "&&" stands for one real ampersand, "(x)" holds no mark and stays, and a lone
// "&" at the end leaves an empty text.
TEST(AccessKey, LeftOutAsEachLanguageMarksIt) {
  struct Case {
    const char* marked;
    const char* plain;
  } cases[] = {
      {"&Load", "Load"},
      {"Save as pa&tch…", "Save as patch…"},
      {"Also update the &rival's team", "Also update the rival's team"},
      {"読み込む(&L)", "読み込む"},
      {"パッチとして保存(&T)…", "パッチとして保存…"},
      {"Fish && Chips", "Fish & Chips"},
      {"Save!", "Save!"},
      {"(x)", "(x)"},
      {"&", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(WithoutAccessKey(c.marked), c.plain) << c.marked;
}

TEST(AccessKey, EveryLanguagesMenuWordsLoseTheirMarkWhole) {
  const char* marked[] = {"&Load",
                          "Save as pa&tch…",
                          "Also update the lab's &picture, cry, name and question",
                          "Also update the &rival's team",
                          "E&xit",
                          "&Write Anyway"};
  for (const SpokenLanguage& language : SpokenLanguages()) {
    SetLanguage({std::string(language.code)});
    for (const char* text : marked) {
      const std::string plain = WithoutAccessKey(Tr(text));
      // None of these English words holds "&&", so an ampersand found here counts as a mark left
      // behind.
      EXPECT_EQ(plain.find('&'), std::string::npos) << language.code << ": " << plain;
      // Taking only "&L" out of "(&L)" would leave these empty brackets.
      EXPECT_EQ(plain.find("()"), std::string::npos) << language.code << ": " << plain;
      EXPECT_FALSE(plain.empty());
    }
  }
  // The language set outlasts the loop, so it goes back to English before the last check and for
  // later tests.
  SetLanguage({});
  EXPECT_EQ(WithoutAccessKey(Tr("E&xit")), "Exit");
}

}  // namespace
}  // namespace tavirn
