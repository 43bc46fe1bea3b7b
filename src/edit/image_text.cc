#include "edit/image_text.h"

#include "game/facts/headers.h"
#include "image/message_words.h"
#include "image/starter_error.h"

namespace tavirn {

namespace {

std::string_view GameWord(Game game) {
  switch (game) {
    case Game::kGold:
      return "Gold";
    case Game::kSilver:
      return "Silver";
    case Game::kCrystal:
      return "Crystal";
    case Game::kNone:
      break;
  }
  return {};
}

// The language or country of the release the code's last letter names.
std::string_view RegionName(char region) {
  switch (region) {
    case 'E':
      return "English";
    case 'U':
      return "Australian";
    case 'F':
      return "French";
    case 'D':
      return "German";
    case 'S':
      return "Spanish";
    case 'I':
      return "Italian";
    case 'J':
      return "Japanese";
    case 'K':
      return "Korean";
    default:
      return {};
  }
}

}  // namespace

std::string GameName(const CartridgeHeader& header) {
  const Game game = GameOf(header);
  if (game == Game::kNone) return "";
  std::string name = "Pokémon " + std::string(GameWord(game));
  // Crystal was revised once; the first release and the other languages
  // carry version 0.
  if (game == Game::kCrystal && header.version == 1) name += " 1.1";
  const std::string_view region = RegionName(RegionOf(header));
  if (!region.empty()) name += " (" + std::string(region) + ")";
  return name;
}

std::string PrintableTitle(const CartridgeHeader& header) {
  std::string text = header.title;
  for (char& c : text) {
    if (c < ' ' || c > '~') c = '?';
  }
  return text;
}

std::string DescribeGame(const CartridgeHeader& header) {
  std::string name = GameName(header);
  if (!name.empty()) return name;
  return "not a Gold, Silver or Crystal image (header \"" + PrintableTitle(header) + "\")";
}

std::string DescribeImage(const CartridgeHeader& header, const StarterPlaces& places,
                          std::string_view language) {
  if (IsPolishedCrystal(header)) {
    std::string name = "Pokémon Polished Crystal 3.2";
    if (!language.empty()) name += " (" + std::string(language) + ")";
    return name;
  }
  if (!GameName(header).empty() || !places.found()) return DescribeGame(header);
  const char* engine = places.engine == Engine::kCrystal ? "a Crystal-based image "
                                                         : "a Gold- or Silver-based image ";
  return engine + Quoted(PrintableTitle(header));
}

std::string DescribePlaces(const StarterPlaces& places) {
  const std::string at = HexOffset(places.scripts[0]) + ", " + HexOffset(places.scripts[1]) +
                         " and " + HexOffset(places.scripts[2]);
  switch (places.found_by) {
    case FoundBy::kKnownPlace:
      return "Starters at the usual places, " + at;
    case FoundBy::kSearch:
      return "Starters found by searching, at " + at;
    case FoundBy::kNotFound:
      break;
  }
  if (!places.blind_writable) return CannotChangeText();
  return "The starters of this image were not found, so a save may overwrite something else";
}

std::string CannotChangeText() {
  return "Tavirn cannot find the starters in this image, so it cannot change it";
}

std::string DescribeRival(const RivalPlaces& places) {
  if (!places.found) return "Rival's team not found";
  if (!places.searched) return "Rival's team found";
  return "Rival's team found by searching, its trainer table at " +
         HexOffset(places.trainer_classes) + " and its evolutions at " +
         HexOffset(places.evolutions);
}

}  // namespace tavirn
