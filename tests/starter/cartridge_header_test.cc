// Telling English Gold and Silver from other images by the cartridge header.

#include "starter/cartridge_header.h"

#include <gtest/gtest.h>

#include "starter/image_summary.h"
#include "starter/starter_error.h"
#include "support/temp_image.h"

namespace tavirn {
namespace {

// The title and the code must point to the same game: the Gold title with the Silver code AAXE
// gives kOther. Each case goes through a file, so finding the header in an image is tested along
// with judging it.
TEST(CartridgeHeader, RecognisesOnlyTheEnglishGoldAndSilver) {
  struct Case {
    std::string title;
    std::string code;
    Game game;
  } cases[] = {
      {"POKEMON_GLD", "AAUE", Game::kGoldEnglish},
      {"POKEMON_SLV", "AAXE", Game::kSilverEnglish},
      {"POKEMON_GLD", "AAXE", Game::kOther},  // Title and code of different games.
      {"POKEMON_GLD", "AAUJ", Game::kOther},  // Another language.
      {"PM_CRYSTAL", "BYTE", Game::kOther},
      {"POKEMON_GL", "AAUE", Game::kOther},
      {"", "", Game::kOther},
  };
  test::TempDir dir;
  std::string path = dir.File("image.gbc");
  for (const Case& c : cases) {
    test::Bytes bytes = test::PatternBytes(kMinImageSize);
    std::string code = c.code;
    // Pads with zero bytes to the full length of a code, so the empty code of the last case is
    // kGameCodeLength zeros.
    code.resize(kGameCodeLength, '\0');
    test::SetHeader(bytes, c.title, code);
    test::WriteFile(path, bytes);
    ImageSummary summary = InspectImage(path);
    EXPECT_EQ(summary.header.title, c.title);
    EXPECT_EQ(RecognizeGame(summary.header), c.game) << c.title << " " << c.code;
  }
}

TEST(CartridgeHeader, NamesTheGameAndShowsAnyTitleSafely) {
  EXPECT_EQ(GameName(Game::kGoldEnglish), "Pokémon Gold (English)");
  EXPECT_EQ(GameName(Game::kSilverEnglish), "Pokémon Silver (English)");
  // Five bytes, P, M, 01, FF and X: the two that are not printable ASCII each become one question
  // mark.
  EXPECT_EQ(PrintableTitle({std::string("PM\x01\xFFX", 5), "ABCD"}), "PM??X");
}

TEST(CartridgeHeader, AFileTooShortForTheStartersIsRefusedBeforeItsHeaderIsRead) {
  test::TempDir dir;
  std::string path = dir.File("small.gbc");
  test::Bytes bytes = test::PatternBytes(0x8000);
  // These are English Gold's title and code, so the header gives no reason to refuse the file; its
  // 0x8000 bytes do.
  test::SetHeader(bytes, "POKEMON_GLD", "AAUE");
  test::WriteFile(path, bytes);
  EXPECT_THROW(InspectImage(path), StarterError);
}

}  // namespace
}  // namespace tavirn
