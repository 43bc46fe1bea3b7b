/*
 * Puts what a load found into translated phrases: the game, the starters' places and the rival's
 * team. DescribeImage settles the special cases and leaves the rest to DescribeGame, which builds
 * on GameName; an empty name passed up that chain means that the header names no known game.
 * Nothing is kept between calls, so they may come in any order.
 */
#include "edit/image_text.h"

#include "edit/starter_error.h"
#include "game/facts/headers.h"
#include "image/message_words.h"
#include "words/catalog.h"

namespace tavirn {

namespace {

// The game's title as players of the language know it.
std::string_view GameTitle(Game game) {
  switch (game) {
    case Game::kGold:
      return Tr("Pokémon Gold");
    case Game::kSilver:
      return Tr("Pokémon Silver");
    case Game::kCrystal:
      return Tr("Pokémon Crystal");
    case Game::kNone:
      break;
  }
  return {};
}

// The language or country of the release the code's last letter names.
std::string_view RegionName(char region) {
  // A letter not listed gives an empty view, on which GameName leaves out the parentheses.
  switch (region) {
    case 'E':
      return Tr("English");
    case 'U':
      return Tr("Australian");
    case 'F':
      return Tr("French");
    case 'D':
      return Tr("German");
    case 'S':
      return Tr("Spanish");
    case 'I':
      return Tr("Italian");
    case 'J':
      return Tr("Japanese");
    case 'K':
      return Tr("Korean");
    default:
      return {};
  }
}

}  // namespace

std::string GameName(const CartridgeHeader& header) {
  const Game game = GameOf(header);
  if (game == Game::kNone) return "";
  std::string name(GameTitle(game));
  // Crystal was revised once; the first release and the other languages
  // carry version 0.
  if (game == Game::kCrystal && header.version == 1) name = Fill(Tr("{1} 1.1"), {name});
  const std::string_view region = RegionName(RegionOf(header));
  if (!region.empty()) name = Fill(Tr("{1} ({2})"), {name, region});
  return name;
}

std::string PrintableTitle(const CartridgeHeader& header) {
  std::string text = header.title;
  for (char& c : text) {
    // Where char is signed, bytes from 0x80 up are negative and fail the first test; where it is
    // unsigned, they fail the second. Each byte is replaced singly, so the length stays.
    if (c < ' ' || c > '~') c = '?';
  }
  return text;
}

std::string DescribeGame(const CartridgeHeader& header) {
  std::string name = GameName(header);
  if (!name.empty()) return name;
  return Fill(Tr("not a Gold, Silver or Crystal image (header {1})"),
              {Quoted(PrintableTitle(header))});
}

std::string DescribeImage(const CartridgeHeader& header, const StarterPlaces& places,
                          std::string_view language) {
  // Asked before GameName, so this answer holds whatever game the title would name and whether or
  // not the starters were found.
  if (IsPolishedCrystal(header)) {
    const std::string name = "Pokémon Polished Crystal 3.2";
    if (language.empty()) return name;
    // Tr is given a C string here and a view need not end in a null, hence the copy, which lives
    // until Fill returns.
    return Fill(Tr("{1} ({2})"), {name, Tr(std::string(language).c_str())});
  }
  // Only a header that names no game, in an image whose starters were found, goes on to be
  // described by its engine.
  if (!GameName(header).empty() || !places.found()) return DescribeGame(header);
  return Fill(places.engine == Engine::kCrystal ? Tr("a Crystal-based image {1}")
                                                : Tr("a Gold- or Silver-based image {1}"),
              {Quoted(PrintableTitle(header))});
}

std::string DescribePlaces(const StarterPlaces& places) {
  const std::string first = HexOffset(places.scripts[0]);
  const std::string second = HexOffset(places.scripts[1]);
  const std::string third = HexOffset(places.scripts[2]);
  switch (places.found_by) {
    case FoundBy::kKnownPlace:
      return Fill(Tr("Starters at the usual places, {1}, {2} and {3}"), {first, second, third});
    case FoundBy::kSearch:
      return Fill(Tr("Starters found by searching, at {1}, {2} and {3}"), {first, second, third});
    case FoundBy::kNotFound:
      break;
  }
  // Reached only for kNotFound: the offsets above are then left unused, and blind_writable decides
  // between a flat no and a warning.
  if (!places.blind_writable) return CannotChangeText();
  return Tr("The starters of this image were not found, so a save may overwrite something else");
}

std::string CannotChangeText() {
  return Tr("Tavirn cannot find the starters in this image, so it cannot change it");
}

std::string DescribeRival(const RivalPlaces& places) {
  if (!places.found) return Tr("Rival's team not found");
  if (!places.searched) return Tr("Rival's team found");
  return Fill(Tr("Rival's team found by searching, its trainer table at {1} and its evolutions "
                 "at {2}"),
              {HexOffset(places.trainer_classes), HexOffset(places.evolutions)});
}

}  // namespace tavirn
