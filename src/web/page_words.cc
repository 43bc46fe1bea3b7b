/*
 * Gathers the page's fixed texts into one JSON object, each looked up through the catalog when
 * PageWords runs. The result is a snapshot: after SetLanguage the page has to ask again.
 */
#include "web/page_words.h"

#include <utility>
#include <vector>

#include "edit/starter_save.h"
#include "words/access_key.h"
#include "words/catalog.h"
#include "words/json_text.h"

namespace tavirn {

std::string PageWords() {
  // The element's id, or a class of the slot's template, and its words;
  // the menu's and the question's words shown without their access key.
  struct Words {
    const char* id;
    const char* text;
    // True where the text may carry an "&" mark, which the page would otherwise show as a
    // character.
    bool access_key;
  };
  // Not static: Tr answers for the language set at this moment, so a table kept between calls
  // would hold on to the first language.
  const Words words[] = {
      {"about",
       Tr("Changes the three starting Pokémon of Gold, Silver and Crystal images. Your "
          "image stays on this computer: this page sends nothing anywhere."),
       false},
      {"load-button", Tr("&Load"), true},
      {"load:aria-label", Tr("&Load"), true},
      {"hint", Tr("or drop an image anywhere on the page"), false},
      {"species-label", Tr("Hex #"), false},
      {"level-label", Tr("Level"), false},
      {"item-label", Tr("Item"), false},
      {"update-lab-label", Tr("Also update the lab's &picture, cry, name and question"), true},
      {"update-rival-label", Tr("Also update the &rival's team"), true},
      {"save", Tr("Save!"), false},
      {"save-patch", Tr("Save as pa&tch…"), true},
      {"format-label", Tr("as"), false},
      {"patch-format:aria-label", Tr("Patch format"), false},
      {"message-ok", Tr("OK"), false},
      {"question-yes", StarterSave::AgreeButton(), true},
      {"question-no", Tr("Cancel"), false},
      {"language:aria-label", Tr("Language"), false},
  };
  JsonObject texts;
  for (const Words& one : words) {
    // "Save as pa&tch…" goes out as "Save as patch…"; unmarked texts are copied unchanged.
    texts.Add(one.id, one.access_key ? WithoutAccessKey(one.text) : std::string(one.text));
  }
  // The names skip Tr, so each language is listed in its own words and its readers can find it
  // from any other.
  std::vector<std::string> languages;
  for (const SpokenLanguage& language : SpokenLanguages()) {
    languages.push_back(JsonList({JsonString(language.code), JsonString(language.name)}));
  }
  return JsonObject()
      .Add("lang", Language())
      .Raw("words", texts.Text())
      .Raw("languages", JsonList(languages))
      .Text();
}

}  // namespace tavirn
