/*
 * Turns a load into either a summary or the words of its refusal, and compares two summaries part
 * by part.
 */
#include "support/same_load.h"

#include <cstdint>

#include "edit/starter_error.h"

namespace tavirn::test {

LoadOutcome LoadOrRefusal(const std::string& path) {
  try {
    return {InspectImage(path), ""};
  } catch (const Refusal& error) {
    // Only a Refusal becomes an outcome; any other exception goes on to the caller.
    return {std::nullopt, error.what()};
  }
}

bool SameLoad(const ImageSummary& a, const ImageSummary& b) {
  if (a.starters != b.starters || !(a.header == b.header) || !(a.places == b.places) ||
      !(a.pictures == b.pictures) || a.language != b.language || a.lab.found != b.lab.found) {
    return false;
  }
  // Counted in an int because a std::uint8_t would wrap from 0xFF to 0 and never end the loop.
  for (int item = 0; item <= 0xFF; ++item) {
    const auto number = static_cast<std::uint8_t>(item);
    if (a.items.Name(number) != b.items.Name(number) ||
        a.items.KindOf(number) != b.items.KindOf(number)) {
      return false;
    }
  }
  for (Species species = 1; species <= a.names.numbers().most; ++species) {
    if (a.names.Name(species) != b.names.Name(species)) return false;
  }
  return true;
}

}  // namespace tavirn::test
