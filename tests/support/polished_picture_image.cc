/*
 * Builds compressed picture data command by command and lays a full set of pictures, with their
 * tables, into a test image. PolishedStream's writing methods append a command to one buffer and
 * what it decodes to to another, so copies refer to output already made and the order of calls
 * matters. PolishedPicture chains them into a picture of exact size, and SetPolishedPictures
 * writes the results and points the table at them. The image must already be large enough, and its
 * checksum has to be set afterwards.
 */
#include "support/polished_picture_image.h"

#include <algorithm>
#include <stdexcept>

#include "game/facts/english_places.h"
#include "game/facts/species.h"
#include "game/facts/tables.h"
#include "game/search/banked_pointers.h"
#include "support/temp_image.h"

namespace tavirn::test {

namespace {

constexpr std::array<std::uint8_t, 16> kNybbleTable{0x00, 0xFF, 0x01, 0x02, 0x03, 0xFE, 0x80, 0x07,
                                                    0xC0, 0x7F, 0x04, 0x0F, 0x1F, 0x3F, 0x08, 0xFC};

std::uint8_t Reverse(std::uint8_t byte) {
  std::uint8_t out = 0;
  for (int i = 0; i < 8; ++i) out = static_cast<std::uint8_t>(out << 1 | ((byte >> i) & 1));
  return out;
}

// The bank the test image keeps its pictures in, as the English release
// keeps Cyndaquil's.
constexpr std::uint64_t kPictureBank = 0x5E;

}  // namespace

// The short form holds the command in the top three bits and a length below 32 in the rest; the
// long form spreads nine bits over two bytes, so Repeat with a count of 34 stores 32 as 0xE4 0x20.
// Callers subtract their least count first, so a smaller one wraps to a huge value and throws
// here.
void PolishedStream::Head(int command, std::size_t length) {
  if (length > 511) throw std::runtime_error("a command of more than 512");
  if (length < 32) {
    compressed_.push_back(static_cast<std::uint8_t>(command << 5 | length));
  } else {
    compressed_.push_back(static_cast<std::uint8_t>(0xE0 | command << 2 | (length >> 8)));
    compressed_.push_back(static_cast<std::uint8_t>(length & 0xFF));
  }
}

PolishedStream& PolishedStream::Literal(const Bytes& bytes) {
  Head(0, bytes.size() - 1);
  compressed_.insert(compressed_.end(), bytes.begin(), bytes.end());
  output_.insert(output_.end(), bytes.begin(), bytes.end());
  return *this;
}

PolishedStream& PolishedStream::Repeat(std::uint8_t byte, std::size_t count) {
  Head(1, count - 2);  // Two more than its count.
  compressed_.push_back(byte);
  output_.insert(output_.end(), count, byte);
  return *this;
}

PolishedStream& PolishedStream::Alternate(std::uint8_t first, std::uint8_t second,
                                          std::size_t count) {
  Head(2, count - 3);  // Three more.
  compressed_.insert(compressed_.end(), {first, second});
  for (std::size_t i = 0; i < count; ++i) output_.push_back(i % 2 == 0 ? first : second);
  return *this;
}

PolishedStream& PolishedStream::Zeros(std::size_t count) {
  Head(3, count - 1);
  output_.insert(output_.end(), count, 0);
  return *this;
}

// The offset goes high byte first and must stay below 0x8000, since CopyBack marks its one-byte
// form with the top bit. Bytes are appended one at a time, so a run may reach into bytes it has
// just written.
PolishedStream& PolishedStream::Copy(std::size_t from, std::size_t count) {
  Head(4, count - 1);
  compressed_.insert(compressed_.end(), {static_cast<std::uint8_t>(from >> 8),
                                         static_cast<std::uint8_t>(from & 0xFF)});
  for (std::size_t i = 0; i < count; ++i) output_.push_back(output_[from + i]);
  return *this;
}

// `back` runs from 1 to 128, kept less one in seven bits: 16 back is stored as 0x8F.
PolishedStream& PolishedStream::CopyBack(std::size_t back, std::size_t count) {
  Head(4, count - 1);
  compressed_.push_back(static_cast<std::uint8_t>(0x80 | (back - 1)));
  // Fixed before the loop, because output_ grows with every byte added.
  const std::size_t from = output_.size() - back;
  for (std::size_t i = 0; i < count; ++i) output_.push_back(output_[from + i]);
  return *this;
}

PolishedStream& PolishedStream::Reversed(std::size_t from, std::size_t count) {
  Head(5, count - 1);
  compressed_.insert(compressed_.end(), {static_cast<std::uint8_t>(from >> 8),
                                         static_cast<std::uint8_t>(from & 0xFF)});
  for (std::size_t i = 0; i < count; ++i) output_.push_back(Reverse(output_[from + i]));
  return *this;
}

// Reads downwards from `from`, which must be at least count - 1: from 100, sixteen bytes are those
// at 100 to 85.
PolishedStream& PolishedStream::Backwards(std::size_t from, std::size_t count) {
  Head(6, count - 1);
  compressed_.insert(compressed_.end(), {static_cast<std::uint8_t>(from >> 8),
                                         static_cast<std::uint8_t>(from & 0xFF)});
  for (std::size_t i = 0; i < count; ++i) output_.push_back(output_[from - i]);
  return *this;
}

// One output byte comes from each nybble: 0xFC puts it in the high half, 0xFD looks it up, and
// otherwise it stays in the low half. The count is stored less one in a single byte, so the list
// holds 1 to 256 nybbles.
PolishedStream& PolishedStream::Nybbles(std::uint8_t command,
                                        const std::vector<std::uint8_t>& nybbles) {
  compressed_.push_back(command);
  compressed_.push_back(static_cast<std::uint8_t>(nybbles.size() - 1));
  for (std::size_t i = 0; i < nybbles.size(); i += 2) {
    // An odd list leaves its last low half zero; the stored count shows that it is no nybble, so
    // 33 nybbles take 17 bytes.
    const std::uint8_t low = i + 1 < nybbles.size() ? nybbles[i + 1] : 0;
    compressed_.push_back(static_cast<std::uint8_t>(nybbles[i] << 4 | low));
  }
  for (std::uint8_t nybble : nybbles) {
    output_.push_back(command == 0xFC   ? static_cast<std::uint8_t>(nybble << 4)
                      : command == 0xFD ? kNybbleTable[nybble]
                                        : nybble);
  }
  return *this;
}

Bytes PolishedStream::Compressed() const {
  Bytes bytes = compressed_;
  bytes.push_back(0xFF);
  return bytes;
}

// A tile takes 16 bytes, so side 5 with 26 more tiles gives 51 * 16 = 816. The commands below
// write 268 of them and zeros fill the rest, which makes 268 the least a picture can be.
PolishedStream PolishedPicture(int side, std::size_t frames, std::uint8_t seed) {
  const std::size_t total = (static_cast<std::size_t>(side * side) + frames) * 16;
  std::vector<std::uint8_t> nybbles(33);
  for (std::size_t i = 0; i < nybbles.size(); ++i) {
    nybbles[i] = static_cast<std::uint8_t>((i * 7 + seed) % 16);
  }
  Bytes literal(40);
  for (std::size_t i = 0; i < literal.size(); ++i) {
    literal[i] = static_cast<std::uint8_t>(i * 37 + seed);
  }
  PolishedStream stream;
  stream.Nybbles(0xFC, nybbles)
      .Nybbles(0xFD, nybbles)
      .Nybbles(0xFE, {nybbles.begin(), nybbles.begin() + 20})
      .Literal(literal)           // The long form.
      .Repeat(seed, 34)           // Its count 32: the long form.
      .Alternate(0xAA, 0x55, 35)  // 32.
      .Repeat(0x0F, 2)            // Its count 0.
      .Alternate(0x3C, seed, 3)   // 0.
      .Copy(3, 20)
      .CopyBack(16, 16)
      .Reversed(40, 16)
      .Backwards(100, 16);
  const std::size_t made = stream.Output().size();
  if (made > total) throw std::runtime_error("picture too small");
  const std::size_t rest = total - made;
  // The rest in zeros, 300 or more at once in the nine-bit long form.
  for (std::size_t left = rest; left > 0;) {
    // One command covers at most 512 zeros: 548 left go as 512 and then 36.
    const std::size_t count = std::min<std::size_t>(left, 512);
    stream.Zeros(count);
    left -= count;
  }
  return stream;
}

// The order fixes each picture's place, since PolishedPictureAt counts slots by index. An eleventh
// entry would land on Hisuian Typhlosion's picture, 0x3800 into the bank.
const std::vector<PolishedDrawn>& PolishedDrawnSpecies() {
  static const std::vector<PolishedDrawn> drawn{
      {0x9B, 5, 26}, {0x9E, 6, 20}, {0x98, 5, 26}, {0x19, 5, 10},
      {0x01, 5, 12}, {0x85, 6, 8},  {0x101, 7, 4}, {0xFF, 5, 0},
  };
  return drawn;
}

PolishedStream HisuianTyphlosion() { return PolishedPicture(6, 0, 0x82); }

// Pairs of a species byte and a form byte. The five runs give 26, 8, 3, 5 and 15 pairs, 57 in all,
// and the zero at the end can't be taken for a pair, as no species here is 0.
Bytes PolishedForms() {
  Bytes forms;
  auto add = [&](std::uint8_t species, std::uint8_t from, std::uint8_t to) {
    for (std::uint8_t form = from; form <= to; ++form) forms.insert(forms.end(), {species, form});
  };
  // Unown's letters past A, Pikachu's, Pichu's, Arbok's and Magikarp's
  // patterns.
  add(0xC9, 2, 27);
  add(0x19, 2, 9);
  add(0xAC, 2, 4);
  add(0x18, 2, 6);
  add(0x81, 2, 16);
  // Regional and other forms, Hisuian Typhlosion the 39th.
  for (std::size_t i = 0; i < kVariantForms; ++i) {
    if (i == 38) {
      forms.insert(forms.end(), {0x9D, kHisuianForm});
    } else {
      forms.insert(forms.end(), {static_cast<std::uint8_t>(0x20 + i), 0x02});
    }
  }
  forms.push_back(0x00);
  return forms;
}

// The enum's value is the index, so the tables of places must list the releases in the order
// PolishedRelease declares them.
std::uint64_t PolishedFormsAt(PolishedRelease release) {
  return kPolishedForms[static_cast<std::size_t>(release)];
}

std::uint64_t PolishedSidesAt(PolishedRelease release) {
  return kPolishedPictureSides[static_cast<std::size_t>(release)];
}

std::uint64_t PolishedPalettesAt(PolishedRelease release) {
  return kPolishedPalettes[static_cast<std::size_t>(release)];
}

// Each drawn species has a slot of 0x400 bytes from 0x1000 in the bank, so Pikachu, fourth in the
// list, is at 0x179C00. A compressed picture must fit its slot, or it would run into the next.
std::uint64_t PolishedPictureAt(Species species) {
  const auto& drawn = PolishedDrawnSpecies();
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    if (drawn[i].species == species) return kPictureBank * kBankSize + 0x1000 + i * 0x400;
  }
  return kPictureBank * kBankSize;  // Every other species' picture.
}

void SetPolishedPictures(Bytes& image, PolishedRelease release) {
  // Every other species: a plain picture 7 by 7.
  const Bytes plain = PolishedStream().Zeros(512).Zeros(7 * 7 * 16 - 512).Compressed();
  std::copy(plain.begin(), plain.end(),
            image.begin() + static_cast<std::ptrdiff_t>(PolishedPictureAt(0)));
  // Two 7s a byte: an entry not set below is 7 tiles a side, like the plain picture.
  Bytes sides(kPolishedSidesLength, 0x77);
  auto set_side = [&](std::size_t entry, int side) {
    std::uint8_t& byte = sides[entry / 2];
    // Even entries take the high nybble and odd ones the low, the other half kept: entry 0x9A set
    // to 5 turns 0x77 into 0x57.
    byte = static_cast<std::uint8_t>(entry % 2 == 0 ? (byte & 0x0F) | side << 4
                                                    : (byte & 0xF0) | side);
  };
  set_side(kPolishedEggPicture, 5);
  set_side(kPolishedEggPicture + 1, 5);
  for (const PolishedDrawn& d : PolishedDrawnSpecies()) {
    const Bytes data =
        PolishedPicture(d.side, d.frames, static_cast<std::uint8_t>(d.species)).Compressed();
    std::copy(data.begin(), data.end(),
              image.begin() + static_cast<std::ptrdiff_t>(PolishedPictureAt(d.species)));
    if (d.species != kPolishedSpecies.egg) set_side(d.species - 1u, d.side);
  }
  const Bytes hisuian = HisuianTyphlosion().Compressed();
  const std::uint64_t hisuian_at = kPictureBank * kBankSize + 0x3800;
  std::copy(hisuian.begin(), hisuian.end(),
            image.begin() + static_cast<std::ptrdiff_t>(hisuian_at));
  set_side(kHisuianPicture, 6);
  const Bytes forms = PolishedForms();
  std::copy(forms.begin(), forms.end(),
            image.begin() + static_cast<std::ptrdiff_t>(PolishedFormsAt(release)));
  // The pointers: front, back and frames, in one bank; the egg's two alike.
  for (std::size_t entry = 0; entry < kPolishedPictureEntries; ++entry) {
    Species species = static_cast<Species>(entry + 1);
    if (entry == kPolishedEggPicture || entry == kPolishedEggPicture + 1) species = 0xFF;
    // PolishedPictureAt knows only species, and would give this entry the plain picture.
    const std::uint16_t front = entry == kHisuianPicture
                                    ? BankedAddress::Of(hisuian_at).address
                                    : BankedAddress::Of(PolishedPictureAt(species)).address;
    const std::uint64_t at = kPolishedPlaces.pictures + entry * kPolishedPictureEntry;
    image[at] = static_cast<std::uint8_t>(kPictureBank);
    PutWord(image, at + 1, front);
    PutWord(image, at + 3, species == 0xFF ? front : static_cast<std::uint16_t>(0x4000));
    PutWord(image, at + 5, static_cast<std::uint16_t>(0x4000));
  }
  std::copy(sides.begin(), sides.end(),
            image.begin() + static_cast<std::ptrdiff_t>(PolishedSidesAt(release)));
  // The palettes, species 0 first: Cyndaquil's as the releases give it.
  const std::uint64_t palettes = PolishedPalettesAt(release);
  for (std::size_t i = 0; i < kPolishedPaletteEntries; ++i) {
    const auto shade = static_cast<std::uint8_t>(i % 0x20);
    const Bytes entry{shade, 0x3E, 0x21, shade, 0x1F, 0x7C, 0xE0, 0x03};
    std::copy(entry.begin(), entry.end(),
              image.begin() + static_cast<std::ptrdiff_t>(palettes + i * kPaletteEntry));
  }
  // Done after the loop, which would otherwise overwrite it. Palettes are indexed by the species
  // itself, unlike the pictures, so Cyndaquil is 0x9B here and 0x9A there.
  std::copy(kCyndaquilColours.begin(), kCyndaquilColours.end(),
            image.begin() + static_cast<std::ptrdiff_t>(palettes + 0x9B * kPaletteEntry));
  const Bytes hisuian_colours{0x1F, 0x00, 0x00, 0x7C, 0x1F, 0x00, 0x00, 0x7C};
  std::copy(
      hisuian_colours.begin(), hisuian_colours.end(),
      image.begin() + static_cast<std::ptrdiff_t>(palettes + kHisuianColours * kPaletteEntry));
}

}  // namespace tavirn::test
