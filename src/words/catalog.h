// The words folder: the program's own words in each language it speaks,
// from the translators' PO files under po/, built in so that no front end
// needs a file at run time. It builds on nothing; every folder above may
// use it.
//
// One language holds for the whole program at a time: English until
// SetLanguage picks another. A message is marked where it is written, as
// Tr("Save!"), so that xgettext finds it for the template, po/tavirn.pot.
// A message Tavirn has no translation of stands in English, word for word.

#ifndef TAVIRN_WORDS_CATALOG_H_
#define TAVIRN_WORDS_CATALOG_H_

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tavirn {

// The message `english` in the language in use.
const char* Tr(const char* english);

// Marks `english` for the template where it is kept apart from where it is
// shown, as in a table; Tr gives it in the language in use there.
constexpr const char* TrLater(const char* english) { return english; }

// The message for `n` of something: `singular` where English says one, else
// `plural`, in the form the language in use takes for `n`. Its {1} is
// usually the number; it may be the things counted, such as a list.
const char* TrN(const char* singular, const char* plural, unsigned long n);

// `format` (a message as Tr gives it) with {1}, {2}, ... replaced by the
// words of `parts` in their order: the words may stand anywhere in the
// sentence, as each language orders them.
std::string Fill(std::string_view format, std::initializer_list<std::string_view> parts);

// `number` as a sentence of the language in use writes it: in German
// "1.573.239", in French "1 573 239" (a narrow no-break space), and so on,
// as each translation gives the mark between groups of three digits; in
// English "1573239", as it always stood. Offsets and hexadecimal numbers
// are not written so.
std::string Grouped(unsigned long long number);

// `parts` as a list in the language in use: "A, B and C".
std::string Listed(const std::vector<std::string>& parts);

// Uses the first of `tags` Tavirn speaks, each a language as the system or
// a browser names it ("de", "de-DE", "de_DE.UTF-8", "pt_BR:de"), English
// where none is; "C" and "POSIX" are English. Gives the language now in
// use: "de", "fr", "es", "it", "ja" or "en". The tag "pseudo" gives the
// pseudo-language tests use: every message between ⟦ and ⟧, accented and
// 40% longer.
std::string SetLanguage(const std::vector<std::string>& tags);

// The language in use, as SetLanguage gives it.
std::string Language();

// Holds the language `tags` name (English for none) in use while it lives,
// then the one in use before: for words that must not depend on the
// person's language, such as a document for scripts.
class LanguageScope {
 public:
  explicit LanguageScope(const std::vector<std::string>& tags) : before_(Language()) {
    SetLanguage(tags);
  }
  ~LanguageScope() { SetLanguage({before_}); }
  LanguageScope(const LanguageScope&) = delete;
  LanguageScope& operator=(const LanguageScope&) = delete;

 private:
  std::string before_;
};

// The languages Tavirn speaks, English first, each with its name in its
// own words: {"en", "English"}, {"de", "Deutsch"}, ...
struct SpokenLanguage {
  std::string_view code;
  std::string_view name;
};
const std::vector<SpokenLanguage>& SpokenLanguages();

// What the environment names, as gettext reads it: LANGUAGE's list, where
// the locale is not C or POSIX, else the first of LC_ALL, LC_MESSAGES and
// LANG that is set.
std::vector<std::string> EnvironmentLanguages();

}  // namespace tavirn

#endif  // TAVIRN_WORDS_CATALOG_H_
