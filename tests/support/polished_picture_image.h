// Polished Crystal 3.2's pictures in a test image, as its releases hold
// them: data in the hack's own compression, the table of seven-byte
// pointers at 0x120000 (the egg's two entries alike), the sides a nybble a
// picture and the palettes, where each release keeps them.

#ifndef TAVIRN_TESTS_SUPPORT_POLISHED_PICTURE_IMAGE_H_
#define TAVIRN_TESTS_SUPPORT_POLISHED_PICTURE_IMAGE_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "support/polished_image.h"

namespace tavirn::test {

// Compressed data written command by command, with what it decodes to,
// worked out here on its own from what each command writes.
class PolishedStream {
 public:
  PolishedStream& Literal(const Bytes& bytes);
  PolishedStream& Repeat(std::uint8_t byte, std::size_t count);
  PolishedStream& Alternate(std::uint8_t first, std::uint8_t second, std::size_t count);
  PolishedStream& Zeros(std::size_t count);
  // Copies of earlier output, from `from` bytes after its start: forward,
  // with each byte's bits reversed, and backwards; `back` from its end.
  PolishedStream& Copy(std::size_t from, std::size_t count);
  PolishedStream& CopyBack(std::size_t back, std::size_t count);
  PolishedStream& Reversed(std::size_t from, std::size_t count);
  PolishedStream& Backwards(std::size_t from, std::size_t count);
  // One of the nybble commands, 0xFC, 0xFD or 0xFE, of these nybbles.
  PolishedStream& Nybbles(std::uint8_t command, const std::vector<std::uint8_t>& nybbles);

  Bytes Compressed() const;  // With the end mark.
  const Bytes& Output() const { return output_; }

 private:
  void Head(int command, std::size_t length);  // `length` as the command stores it.
  Bytes compressed_;
  Bytes output_;
};

// A front picture of `side` tiles a side and `frames` tiles more, made
// with every command, distinct for each `seed`.
PolishedStream PolishedPicture(int side, std::size_t frames, std::uint8_t seed);

// The species the test image draws with pictures of their own, and their
// sides: the starters, Pikachu, Bulbasaur, Eevee, Mismagius and the egg.
struct PolishedDrawn {
  Species species;
  int side;
  std::size_t frames;
};
const std::vector<PolishedDrawn>& PolishedDrawnSpecies();

// Hisuian Typhlosion, the 39th of the forms that change the creature: its
// picture's entry, its palette's, and its own picture.
inline constexpr std::uint8_t kHisuianForm = 0x04;
inline constexpr std::size_t kHisuianPicture = 0x182;
inline constexpr std::size_t kHisuianColours = 0x14A;
PolishedStream HisuianTyphlosion();

// The list of forms each release keeps in bank 0: 57 that change only the
// picture, then 46 that change the creature, ended by 00.
Bytes PolishedForms();
std::uint64_t PolishedFormsAt(PolishedRelease release);

// Where each release keeps the sides and the palettes.
std::uint64_t PolishedSidesAt(PolishedRelease release);
std::uint64_t PolishedPalettesAt(PolishedRelease release);
// Where the test image keeps `species`' compressed front picture.
std::uint64_t PolishedPictureAt(Species species);

// Lays the tables and the pictures into `image` of `release`.
void SetPolishedPictures(Bytes& image, PolishedRelease release);

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_SUPPORT_POLISHED_PICTURE_IMAGE_H_
