/*
 * Builds a whole synthetic Polished Crystal image: a pattern overlaid with a header, the starters'
 * lab, names and pictures, at places that depend on the release. PolishedImageBytes runs the steps
 * and sets the checksum last, once all other bytes are in place. For the names, PolishedTestName
 * chooses a species' text and PolishedName encodes it as a record of fixed width.
 */
#include "support/polished_image.h"

#include <cctype>
#include <map>

#include "edit/field_text.h"
#include "edit/species_names.h"
#include "game/facts/engine.h"
#include "game/facts/species.h"
#include "game/facts/tables.h"
#include "image/cartridge_header.h"
#include "support/item_image.h"
#include "support/polished_picture_image.h"
#include "support/temp_image.h"

namespace tavirn::test {

namespace {

constexpr std::uint8_t kEnd = 0x53;
constexpr std::uint8_t kNoSuchLetter = 0x9F;

}  // namespace

PolishedPlaces PlacesOf(PolishedRelease release) {
  switch (release) {
    case PolishedRelease::kEnglish:
      return {0x0A48D0, 0x0D8BA0, kImageSize};
    case PolishedRelease::kSpanish:
      return {0x0A4930, 0x073493, kImageSize};
    case PolishedRelease::kGerman:
      // German leaves the switch for the last return, whose image is twice as long as the others.
      break;
  }
  return {0x0A4A36, 0x0F846D, 2 * kImageSize};
}

void SetPolishedHeader(Bytes& bytes, std::uint8_t version) {
  SetHeader(bytes, "PKPCRYSTAL", "PKPC", version);
  bytes.at(kColourFlagOffset) = 0x80;
  bytes.at(0x144) = '0';
  bytes.at(0x145) = '1';
  bytes.at(kSuperFlagOffset) = 0x03;
  bytes.at(0x147) = 0x10;
  // The size code of a cartridge header, where each step doubles the size, so the longer image
  // needs one more.
  bytes.at(0x148) = bytes.size() > kImageSize ? 0x07 : 0x06;
  bytes.at(0x149) = 0x03;
  bytes.at(0x14A) = 0x01;
  bytes.at(0x14B) = 0x33;
}

Bytes PolishedName(const std::string& name) {
  // Filled with end marks first, so a short name needs no padding; one of kNameLength bytes or
  // more is cut and has no end mark.
  Bytes record(kNameLength, kEnd);
  for (std::size_t i = 0; i < name.size() && i < kNameLength; ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    // Kept when no test below matches, where GameText would throw. It applies per byte, so a sign
    // of three UTF-8 bytes becomes three of these.
    std::uint8_t byte = kNoSuchLetter;
    if (c >= 'A' && c <= 'Z') byte = static_cast<std::uint8_t>(0x80 + (c - 'A'));
    if (c >= 'a' && c <= 'z') byte = static_cast<std::uint8_t>(0xA0 + (c - 'a'));
    // Digits start at 0xE0 here but at 0xF6 in GameText, so the two encoders cannot stand in for
    // each other.
    if (c >= '0' && c <= '9') byte = static_cast<std::uint8_t>(0xE0 + (c - '0'));
    if (c == ' ') byte = 0x7F;
    if (c == '?') byte = 0x9E;
    record[i] = byte;
  }
  return record;
}

std::string PolishedTestName(Species species, PolishedRelease release) {
  static const std::map<Species, std::string> kOwn{
      {0xFC, "Azurill"}, {0xFD, "Wynaut"},     {0xFE, "Ambipom"},    {0xFF, "Egg"},
      {0x100, "?256?"},  {0x101, "Mismagius"}, {0x123, "Annihilape"}};
  static const std::map<Species, std::string> kGerman{
      {0x98, "ENDIVIE"}, {0x9B, "FEURIGEL"}, {0x9E, "KARNIMANI"}};
  std::string name;
  if (kOwn.count(species) != 0) {
    name = kOwn.at(species);
  } else if (species <= kSpeciesCount) {
    name = std::string(SpeciesName(species));
  } else {
    // The number keeps these made-up names apart from one another.
    name = "Mon" + FormatSpecies(species);
  }
  if (release != PolishedRelease::kGerman) return name;
  // Looked up before the capitals are made, so these species get their German names and the rest
  // the same names as elsewhere in capitals.
  if (kGerman.count(species) != 0) return kGerman.at(species);
  // The inner cast matters: toupper is undefined for the negative values a plain char can hold.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

Bytes PolishedImageBytes(const std::array<StarterSlot, kSlotCount>& slots,
                         PolishedRelease release) {
  const PolishedPlaces places = PlacesOf(release);
  Bytes bytes = PatternBytes(places.size);
  SetPolishedHeader(bytes);
  PutLab(bytes, Engine::kPolishedCrystal, places.lab, slots);
  // Entry 0, before species 1, reads "?000?" in PolishedName's letters. `places.names` is where
  // this entry starts, not species 1's.
  Bytes names = {0x9E, 0xE0, 0xE0, 0xE0, 0x9E, kEnd, kEnd, kEnd, kEnd, kEnd};
  for (Species species = 1; species <= kPolishedSpecies.most; ++species) {
    const Bytes record = PolishedName(PolishedTestName(species, release));
    names.insert(names.end(), record.begin(), record.end());
  }
  std::copy(names.begin(), names.end(), bytes.begin() + static_cast<std::ptrdiff_t>(places.names));
  SetPolishedPictures(bytes, release);
  // The English release's item names, where it keeps them.
  if (release == PolishedRelease::kEnglish) SetItemNames(bytes, ItemTable::kPolished);
  SetChecksum(bytes);
  return bytes;
}

}  // namespace tavirn::test
