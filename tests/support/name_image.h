// Species name tables placed in synthetic images, written in the game's
// Latin letters, or in kana as the Japanese releases hold them.

#ifndef TAVIRN_TESTS_SUPPORT_NAME_IMAGE_H_
#define TAVIRN_TESTS_SUPPORT_NAME_IMAGE_H_

#include <cstdint>
#include <map>
#include <string>

#include "support/temp_image.h"

namespace tavirn::test {

// `text` (letters of both cases, digits, space, ' - . ♂ ♀) in the game's
// letters.
Bytes GameText(const std::string& text);

// A table of 251 names at `at`: the English names in capitals, or as
// people write them where `mixed_case`, but for the species `changed`
// names otherwise.
void SetNameTable(Bytes& bytes, std::uint64_t at,
                  const std::map<std::uint8_t, std::string>& changed = {}, bool mixed_case = false);

// A few species as the German releases name them.
const std::map<std::uint8_t, std::string>& GermanNames();

// The Japanese Gold and Silver's name table, 256 entries of five bytes,
// exactly as japanese_names.tsv beside this file lists it; and the names it
// gives, entry 0 (species 1) first.
Bytes JapaneseNameTable();
std::vector<std::string> JapaneseNames();

// A Japanese Gold image, its name table at `at`.
Bytes JapaneseGoldBytes(std::uint64_t at = 0x53A09);

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_SUPPORT_NAME_IMAGE_H_
