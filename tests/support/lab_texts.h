// The lab's questions and the type names of each release and of the hacks
// seen, byte for byte as they hold them, for the tests of what a save makes
// each question say.

#ifndef TAVIRN_TESTS_SUPPORT_LAB_TEXTS_H_
#define TAVIRN_TESTS_SUPPORT_LAB_TEXTS_H_

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/lab/question_words.h"
#include "game/names/letters.h"
#include "support/temp_image.h"

namespace tavirn::test {

struct ReleaseTexts {
  std::string name;
  bool kana = false;
  LetterSet letters = LetterSet::kEnglish;
  TypeGrammar grammar = TypeGrammar::kPlain;
  // Cyndaquil's, Totodile's and Chikorita's balls' questions.
  std::array<Bytes, 3> questions;
  // The type names by number, as the table spells them (kana padded).
  std::vector<Bytes> types;
  // The names of the species the tests use, as the release spells them.
  std::map<std::uint8_t, Bytes> names;
};

// English, French, German, Spanish, Italian, Dutch and Japanese, and the
// hack that opens each question with a name tag.
const std::vector<ReleaseTexts>& ReleasesTexts();
const ReleaseTexts& ReleaseTextsOf(const std::string& name);

// `text` in a Latin release's letters: GameText's, with ? ! , : and the
// accented letters the type names use (É Í Ó of Spanish, Ä of German),
// and "#" for the byte the game shows as POKé.
Bytes LatinText(const std::string& text, LetterSet letters = LetterSet::kEnglish);

// A plain text of `text`: 00, its letters (/ a line, | a scrolled one),
// 57.
Bytes Question(const std::string& text, LetterSet letters = LetterSet::kEnglish);

// The type names table as the releases lay it, its 28 pointers at `at`
// and the names right after them, into `bytes`.
void SetTypeNames(Bytes& bytes, std::uint64_t at, const std::vector<Bytes>& names);

// Species used by the tests and the first types the releases give them.
inline constexpr std::uint8_t kPikachu = 25, kCharmander = 4, kGeodude = 74, kMew = 151,
                              kChikorita = 152, kCyndaquil = 155, kTotodile = 158,
                              kFeraligatr = 160, kElectrode = 101, kAlakazam = 65, kVulpix = 37;
inline constexpr std::uint8_t kRock = 5, kFire = 20, kWater = 21, kGrass = 22, kElectric = 23,
                              kPsychic = 24;
const std::map<std::uint8_t, std::uint8_t>& FirstTypes();

// Base-stats records of `entry` bytes, species 1 first, each naming its
// species and holding FirstTypes' type (twice) at `type_at`; `types`
// renumbers them where a hack does.
Bytes BaseStatsRecords(std::size_t entry = 32, std::size_t type_at = 7,
                       const std::map<std::uint8_t, std::uint8_t>& renumbered = {});

// What an English Gold image needs for its questions to be rewritten: the
// three questions, the species names, the type names where the release
// keeps them, and base stats that give FirstTypes' types.
void SetGoldLabTexts(Bytes& bytes);

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_SUPPORT_LAB_TEXTS_H_
