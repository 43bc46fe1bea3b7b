#include "web/page_words.h"

#include <utility>
#include <vector>

#include "edit/starter_save.h"
#include "words/access_key.h"
#include "words/catalog.h"
#include "words/json_text.h"

namespace tavirn {

std::string PageWords() {
  // The element's id, or a class of the slot's template, and its words.
  const std::pair<const char*, std::string> words[] = {
      {"about", Tr("Changes the three starting Pokémon of Gold, Silver and Crystal images. Your "
                   "image stays on this computer: this page sends nothing anywhere.")},
      {"load-button", WithoutAccessKey(Tr("&Load"))},
      {"load:aria-label", WithoutAccessKey(Tr("&Load"))},
      {"hint", Tr("or drop an image anywhere on the page")},
      {"species-label", Tr("Hex #")},
      {"level-label", Tr("Level")},
      {"item-label", Tr("Item")},
      {"update-lab-label", WithoutAccessKey(Tr("Also update the lab's &picture, cry and name"))},
      {"update-rival-label", WithoutAccessKey(Tr("Also update the &rival's team"))},
      {"save", Tr("Save!")},
      {"save-patch", WithoutAccessKey(Tr("Save as pa&tch…"))},
      {"format-label", Tr("as")},
      {"patch-format:aria-label", Tr("Patch format")},
      {"message-ok", Tr("OK")},
      {"question-yes", WithoutAccessKey(StarterSave::AgreeButton())},
      {"question-no", Tr("Cancel")},
      {"language:aria-label", Tr("Language")},
  };
  JsonObject texts;
  for (const auto& [id, text] : words) texts.Add(id, text);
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
