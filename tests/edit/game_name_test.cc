// Naming the game from the cartridge header: every title, region letter and
// Crystal version, and headers that are damaged or missing.

#include <gtest/gtest.h>

#include "edit/image_text.h"
#include "image/cartridge_header.h"
#include "words/catalog.h"

namespace tavirn {
namespace {

TEST(GameName, NamesEveryTitleRegionAndVersion) {
  struct Case {
    const char* title;
    const char* code;
    std::uint8_t version;
    const char* name;
  } cases[] = {
      {"POKEMON_GLD", "AAUE", 0, "Pokémon Gold (English)"},
      {"POKEMON_SLV", "AAXE", 0, "Pokémon Silver (English)"},
      {"PM_CRYSTAL", "BYTE", 0, "Pokémon Crystal (English)"},
      {"PM_CRYSTAL", "BYTE", 1, "Pokémon Crystal 1.1 (English)"},
      {"PM_CRYSTAL", "BYTU", 0, "Pokémon Crystal (Australian)"},
      {"PM_CRYSTAL", "BYTF", 0, "Pokémon Crystal (French)"},
      {"POKEMON_GLD", "AAUD", 0, "Pokémon Gold (German)"},
      {"POKEMON_SLV", "AAXS", 0, "Pokémon Silver (Spanish)"},
      {"POKEMON_GLD", "AAUI", 0, "Pokémon Gold (Italian)"},
      {"PM_CRYSTAL", "BXTJ", 0, "Pokémon Crystal (Japanese)"},
      {"POKEMON_SLV", "AAXK", 0, "Pokémon Silver (Korean)"},
      {"POKEMON_GLD", "AAUQ", 0, "Pokémon Gold"},            // A region letter of no release.
      {"POKEMON_GLD", "AAUE", 1, "Pokémon Gold (English)"},  // Only Crystal was revised.
      {"POKEMON_GL", "AAUE", 0, ""},
      {"", "", 0, ""},
  };
  for (const Case& c : cases) {
    // The header as ReadCartridgeHeader gives it, which its own test checks.
    const CartridgeHeader header{c.title, c.code, 0, 0, c.version};
    EXPECT_EQ(GameName(header), c.name) << c.title << " " << c.code;
  }
}

TEST(GameName, DescribesAnyOtherHeaderSafely) {
  EXPECT_EQ(DescribeGame({"POKEMON_GLD", "AAUE", 0}), "Pokémon Gold (English)");
  EXPECT_EQ(DescribeGame({std::string("PM\x01\xFFX", 5), "ABCD", 0}),
            "not a Gold, Silver or Crystal image (header \"PM??X\")");
}

// Each language names the games as their players know them.
TEST(GameName, NamesTheGamesInTheLanguageInUse) {
  struct Case {
    const char* language;
    const char* name;
  } cases[] = {{"de", "Pokémon Kristall-Edition 1.1 (Englisch)"},
               {"fr", "Pokémon Version Cristal 1.1 (anglais)"},
               {"ja", "ポケットモンスター クリスタルバージョン 1.1（英語版）"}};
  for (const Case& c : cases) {
    SetLanguage({c.language});
    EXPECT_EQ(GameName({"PM_CRYSTAL", "BYTE", 0, 0, 1}), c.name);
  }
  SetLanguage({});
}

}  // namespace
}  // namespace tavirn
