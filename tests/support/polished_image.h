// Polished Crystal 3.2 test images, built from what its releases hold: the
// header, the lab laid from polished_lab.txt where each release keeps it, and
// the species names in the hack's own format and letters.

#ifndef TAVIRN_TESTS_SUPPORT_POLISHED_IMAGE_H_
#define TAVIRN_TESTS_SUPPORT_POLISHED_IMAGE_H_

#include <array>
#include <cstdint>
#include <string>

#include "game/facts/slots.h"
#include "support/lab_listing.h"

namespace tavirn::test {

// The releases: the English one, and the translations that keep the same
// lab further on, the German one in a 4 MiB image.
enum class PolishedRelease { kEnglish, kSpanish, kGerman };

struct PolishedPlaces {
  std::uint64_t lab;    // Where the first ball's script starts.
  std::uint64_t names;  // The name table, species 0 first.
  std::size_t size;     // The image's size.
};
PolishedPlaces PlacesOf(PolishedRelease release);

// Polished Crystal 3.2's header, with its version byte `version`.
void SetPolishedHeader(Bytes& bytes, std::uint8_t version = 0x32);

// Ten bytes of a name in the hack's letters, padded with its 0x53: letters
// of both cases, digits, space and ?; any other character as 0x9F, which
// names do not hold.
Bytes PolishedName(const std::string& name);

// The name a test table gives `species`: the English name in mixed case
// for Crystal's species, "Egg" and "?256?" for 0xFF and 0x100, and for the
// hack's own species names of their number, "Azurill", "Wynaut", "Ambipom",
// "Mismagius" and "Annihilape" as the hack names them.
std::string PolishedTestName(Species species, PolishedRelease release = PolishedRelease::kEnglish);

// A full image of `release` with its header, lab (the starters `slots`),
// names, pictures and checksum, on a pattern that differs from byte to
// byte.
Bytes PolishedImageBytes(const std::array<StarterSlot, kSlotCount>& slots,
                         PolishedRelease release = PolishedRelease::kEnglish);

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_SUPPORT_POLISHED_IMAGE_H_
