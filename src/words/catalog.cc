#include "words/catalog.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>

namespace tavirn {

namespace {

// A language's translations: for message k, its forms start at
// text + at[k], one after another, each ending in a zero byte: one form, or
// for a message with plurals one for each of the language's kinds of
// number. kUntranslated where the language lacks the message.
struct LanguageCatalog {
  std::string_view code;
  const char* text;
  const std::uint32_t* at;
  // How many forms a message with plurals has, and which of them a number
  // takes, as the language's PO file says in its header.
  std::size_t forms;
  std::size_t (*plural)(unsigned long n);
};

constexpr std::uint32_t kUntranslated = 0xFFFFFFFF;

// kMessages, kEnglishText (every message, each ending in a zero byte),
// kEnglishAt (where each starts in it) and kCatalogs.
#include "catalog.inc"

const LanguageCatalog* current = nullptr;  // English where null.

// The pseudo-language, for tests: every message marked and made longer, so
// that a word left untranslated stands out and a widget too small for a
// longer language shows it.
constexpr std::string_view kPseudo = "pseudo";
bool pseudo = false;

// `english` in the pseudo-language: between ⟦ and ⟧, its letters accented
// where Latin-1 has them (placeholders kept), and padded with ~ to at least
// 1.4 times its length.
std::string PseudoText(std::string_view english) {
  constexpr std::string_view kPlain = "aceinouyACEINOUY";
  constexpr const char* kAccented[] = {"á", "ç", "é", "í", "ñ", "ó", "ú", "ý",
                                       "Á", "Ç", "É", "Í", "Ñ", "Ó", "Ú", "Ý"};
  std::string text = "⟦";
  bool in_placeholder = false;
  std::size_t characters = 0;
  for (char c : english) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    in_placeholder = c == '{' || (in_placeholder && c != '}');
    const std::size_t plain = in_placeholder ? std::string_view::npos : kPlain.find(c);
    text += plain == std::string_view::npos ? std::string(1, c) : kAccented[plain];
  }
  const std::size_t padding = (characters * 4 + 9) / 10;  // 40%, rounded up.
  text.append(padding, '~');
  return text + "⟧";
}

// The pseudo-language's text of `english`, made once and kept for as long
// as the program runs, as a translation is.
const char* Pseudo(const char* english) {
  static std::mutex mutex;
  static std::deque<std::pair<std::string, std::string>> made;  // Never moves its elements.
  const std::lock_guard<std::mutex> lock(mutex);
  for (const auto& [message, text] : made) {
    if (message == english) return text.c_str();
  }
  made.emplace_back(english, PseudoText(english));
  return made.back().second.c_str();
}

// The language part of a tag: "de" of "de-DE", "de_DE.UTF-8" or "de@euro".
std::string LanguageOf(std::string_view tag) {
  const std::size_t end = tag.find_first_of("-_.@");
  std::string code(tag.substr(0, end));
  for (char& c : code) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return code;
}

// The forms of `english` in the language in use, or null.
const char* Forms(const char* english) {
  if (current == nullptr) return nullptr;
  for (std::size_t k = 0; k < kMessages; ++k) {
    if (std::strcmp(kEnglishText + kEnglishAt[k], english) == 0) {
      return current->at[k] == kUntranslated ? nullptr : current->text + current->at[k];
    }
  }
  return nullptr;
}

// Which of its forms the language in use takes for `n`: never one past
// those it has, whatever its rule gives.
std::size_t FormFor(const LanguageCatalog& language, unsigned long n) {
  return std::min(language.plural(n), language.forms - 1);
}

}  // namespace

const char* Tr(const char* english) {
  if (pseudo) return Pseudo(english);
  const char* forms = Forms(english);
  return forms == nullptr ? english : forms;
}

const char* TrN(const char* singular, const char* plural, unsigned long n) {
  if (pseudo) return Pseudo(n == 1 ? singular : plural);
  const char* form = Forms(singular);
  if (form == nullptr) return n == 1 ? singular : plural;
  for (std::size_t k = FormFor(*current, n); k > 0; --k) form += std::strlen(form) + 1;
  return form;
}
std::string Fill(std::string_view format, std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::size_t at = 0; at < format.size();) {
    const std::size_t open = format.find('{', at);
    const std::size_t close = open == std::string_view::npos ? open : format.find('}', open);
    if (close == std::string_view::npos) {
      text += format.substr(at);
      break;
    }
    text += format.substr(at, open - at);
    const std::string_view number = format.substr(open + 1, close - open - 1);
    std::size_t n = 0;
    bool digits = !number.empty();
    for (char c : number) {
      digits = digits && c >= '0' && c <= '9';
      n = n * 10 + static_cast<std::size_t>(c - '0');
    }
    if (digits && n >= 1 && n <= parts.size()) {
      text += *(parts.begin() + (n - 1));
    } else {
      text += format.substr(open, close - open + 1);  // Not a placeholder: as it stands.
    }
    at = close + 1;
  }
  return text;
}

std::string Grouped(unsigned long long number) {
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + number % 10));
    number /= 10;
  } while (number != 0);
  // The mark each language sets between groups of three digits; English,
  // which has no translation of it, and the pseudo-language write the
  // digits as they stand.
  constexpr const char* kMark = TrLater("the mark between groups of three digits");
  const char* mark = Forms(kMark);
  if (mark == nullptr || pseudo) return digits;
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, mark);
  return digits;
}

std::string Listed(const std::vector<std::string>& parts) {
  std::string list = parts.empty() ? "" : parts.front();
  for (std::size_t i = 1; i < parts.size(); ++i) {
    list = Fill(i + 1 == parts.size() ? Tr("{1} and {2}") : Tr("{1}, {2}"), {list, parts[i]});
  }
  return list;
}

std::string SetLanguage(const std::vector<std::string>& tags) {
  current = nullptr;
  pseudo = false;
  for (const std::string& tag : tags) {
    const std::string code = LanguageOf(tag);
    if (code == kPseudo) {
      pseudo = true;
      break;
    }
    if (code == "en" || code == "c" || code == "posix") break;
    const auto found = std::find_if(std::begin(kCatalogs), std::end(kCatalogs),
                                    [&](const LanguageCatalog& c) { return c.code == code; });
    if (found != std::end(kCatalogs)) {
      current = &*found;
      break;
    }
  }
  return Language();
}

std::string Language() {
  if (pseudo) return std::string(kPseudo);
  return current == nullptr ? "en" : std::string(current->code);
}

const std::vector<SpokenLanguage>& SpokenLanguages() {
  static const std::vector<SpokenLanguage> languages = {
      {"en", "English"}, {"de", "Deutsch"},  {"fr", "Français"},
      {"es", "Español"}, {"it", "Italiano"}, {"ja", "日本語"},
  };
  return languages;
}

std::vector<std::string> EnvironmentLanguages() {
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') {
      locale = value;
      break;
    }
  }
  std::vector<std::string> tags;
  // gettext reads LANGUAGE's list only where a locale other than C is set.
  const char* list = std::getenv("LANGUAGE");
  if (list != nullptr && *list != '\0' && !locale.empty() && locale != "C" && locale != "POSIX") {
    std::string_view rest = list;
    while (!rest.empty()) {
      const std::size_t colon = rest.find(':');
      if (colon != 0) tags.emplace_back(rest.substr(0, colon));
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  if (!locale.empty()) tags.push_back(locale);
  return tags;
}

}  // namespace tavirn
