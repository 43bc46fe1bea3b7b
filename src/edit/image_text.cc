#include "edit/image_text.h"

#include "game/facts/headers.h"
#include "image/starter_error.h"

namespace tavirn {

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
