/*
 * Builds, for seven releases and one hack, the bytes of the lab's questions, type names and
 * species names, and writes into an image what an English Gold one needs. Readable strings go
 * through LatinText, which turns punctuation, accents and line marks into bytes itself and leaves
 * other characters to GameText; many of the questions are given as hex instead. ReleasesTexts
 * builds its list once, on the first call, and ReleaseTextsOf searches it by name. FirstTypes
 * decides which species get a type in BaseStatsRecords and a name in the Japanese entry, and
 * EnglishNames covers the same species.
 */
#include "support/lab_texts.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "support/lab_questions.h"
#include "support/name_image.h"

namespace tavirn::test {

namespace {

// English type names, type 0 first: entries 10 to 18 are NORMAL's, 19 ???.
std::vector<std::string> TypeList(std::vector<std::string> first_ten,
                                  std::vector<std::string> last_eight, std::string unknown) {
  // A name's index must equal its type number. Ten names fill 0 to 9, nine copies of the first
  // fill 10 to 18, the unknown one is 19 and the last eight run from 20 to 27, which puts FIRE at
  // kFire and makes 28 in all.
  std::vector<std::string> all = std::move(first_ten);
  for (int i = 10; i <= 18; ++i) all.push_back(all[0]);
  all.push_back(std::move(unknown));
  all.insert(all.end(), last_eight.begin(), last_eight.end());
  return all;
}

std::vector<Bytes> Spelled(const std::vector<std::string>& names, LetterSet letters) {
  std::vector<Bytes> bytes;
  for (const std::string& name : names) bytes.push_back(LatinText(name, letters));
  return bytes;
}

std::map<std::uint8_t, Bytes> EnglishNames(bool mixed_case) {
  const std::map<std::uint8_t, std::string> names{
      {kPikachu, "Pikachu"},   {kCharmander, "Charmander"}, {kGeodude, "Geodude"},
      {kMew, "Mew"},           {kChikorita, "Chikorita"},   {kCyndaquil, "Cyndaquil"},
      {kTotodile, "Totodile"}, {kFeraligatr, "Feraligatr"}, {kElectrode, "Electrode"},
      {kAlakazam, "Alakazam"}, {kVulpix, "Vulpix"}};
  std::map<std::uint8_t, Bytes> spelled;
  for (const auto& [species, name] : names) {
    std::string written = name;
    if (!mixed_case) {
      // The cast to unsigned char matters because std::toupper is undefined for negative values
      // other than EOF, which a plain char may hold.
      for (char& c : written) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    spelled[species] = GameText(written);
  }
  return spelled;
}

// Replaces only the species listed in `own` and keeps the English spelling of the rest. The names
// go through GameText, which throws on accented letters, so they have to be given without accents.
std::map<std::uint8_t, Bytes> WithNames(std::map<std::uint8_t, Bytes> names,
                                        const std::map<std::uint8_t, std::string>& own) {
  for (const auto& [species, name] : own) names[species] = GameText(name);
  return names;
}

std::map<std::uint8_t, Bytes> JapaneseSpellings() {
  const Bytes table = JapaneseNameTable();
  std::map<std::uint8_t, Bytes> names;
  for (const auto& [species, ignored] : FirstTypes()) {
    // Entries are five bytes with species 1 first, so species 25 takes bytes 120 to 124 of the
    // table.
    Bytes entry(table.begin() + (species - 1) * 5, table.begin() + species * 5);
    // Cuts the name at its first 0x50, the filler. A name that uses all five bytes has none; find
    // then returns the end and nothing is erased.
    entry.erase(std::find(entry.begin(), entry.end(), 0x50), entry.end());
    names[species] = entry;
  }
  return names;
}

const std::vector<std::string> kEnglishTypes = TypeList(
    {"NORMAL", "FIGHTING", "FLYING", "POISON", "GROUND", "ROCK", "BIRD", "BUG", "GHOST", "STEEL"},
    {"FIRE", "WATER", "GRASS", "ELECTRIC", "PSYCHIC", "ICE", "DRAGON", "DARK"}, "???");

}  // namespace

// At each position the special pieces are tried first, and only when none matches does a single
// character go to GameText. So "A/b" gives 80 4F A1. Whatever neither knows makes GameText throw.
Bytes LatinText(const std::string& text, LetterSet letters) {
  Bytes out;
  for (std::size_t i = 0; i < text.size();) {
    struct Special {
      const char* text;
      std::uint8_t byte;
    };
    // The capital É is the one letter here whose byte depends on the release: 0xC7 in the Spanish
    // and Italian set, 0xDF in the others.
    const bool spanish = letters == LetterSet::kSpanishItalian;
    const Special specials[] = {
        {"#", 0x54}, {"?", 0xE6}, {"!", 0xE7},
        {",", 0xF4}, {":", 0x9C}, {"Ä", 0xC0},
        {"ä", 0xC3}, {"é", 0xEA}, {"É", spanish ? std::uint8_t{0xC7} : std::uint8_t{0xDF}},
        {"Í", 0xC9}, {"Ó", 0xCC}, {"¿", 0xE4},
        {"/", 0x4F}, {"|", 0x55}, {"d'", 0xD5},
    };
    bool done = false;
    for (const Special& s : specials) {
      const std::string_view piece(s.text);
      // Pieces are compared as whole strings because an accented letter takes several bytes in
      // UTF-8. The pair d' is one byte in the French and German set only; elsewhere it falls
      // through and becomes two, 0xA3 and 0xE0.
      if (text.compare(i, piece.size(), piece) == 0 &&
          (piece != "d'" || letters == LetterSet::kFrenchGerman)) {
        out.push_back(s.byte);
        i += piece.size();
        done = true;
        break;
      }
    }
    if (done) continue;
    // Only one byte is passed on, so the ♂ and ♀ that GameText accepts, three bytes each in UTF-8,
    // throw when they come through here.
    const Bytes plain = GameText(text.substr(i, 1));
    out.insert(out.end(), plain.begin(), plain.end());
    ++i;
  }
  return out;
}

const std::map<std::uint8_t, std::uint8_t>& FirstTypes() {
  static const std::map<std::uint8_t, std::uint8_t> types{
      {kPikachu, kElectric},   {kCharmander, kFire},  {kGeodude, kRock},   {kMew, kPsychic},
      {kChikorita, kGrass},    {kCyndaquil, kFire},   {kTotodile, kWater}, {kFeraligatr, kWater},
      {kElectrode, kElectric}, {kAlakazam, kPsychic}, {kVulpix, kFire}};
  return types;
}

// `entry` must be greater than 0x11 and `type_at` + 1 less than `entry`, or the writes would run
// into the next record and, at species 251, past the end.
Bytes BaseStatsRecords(std::size_t entry, std::size_t type_at,
                       const std::map<std::uint8_t, std::uint8_t>& renumbered) {
  Bytes records(251 * entry, 0);
  for (std::size_t s = 1; s <= 251; ++s) {
    records[(s - 1) * entry] = static_cast<std::uint8_t>(s);
    records[(s - 1) * entry + 0x11] = 0x55;
  }
  // Species outside FirstTypes keep the zeros they were filled with, which as a type number is
  // NORMAL.
  for (const auto& [species, type] : FirstTypes()) {
    // `renumbered` maps a release's type number to the hack's, and a type it lacks keeps its
    // number. With the defaults, Cyndaquil's record starts at 154 * 32 = 4928, and bytes 4935 and
    // 4936 both hold 20.
    const auto own = renumbered.find(type);
    const std::uint8_t written = own == renumbered.end() ? type : own->second;
    records[(species - 1u) * entry + type_at] = written;
    records[(species - 1u) * entry + type_at + 1] = written;
  }
  return records;
}

// Pointers and names must all lie in one 0x4000-byte bank, since a pointer keeps only the offset
// within it. With 28 names at 0x509AE the names start 56 bytes on, at 0x509E6, and the first
// pointer is 0x49E6.
void SetTypeNames(Bytes& bytes, std::uint64_t at, const std::vector<Bytes>& names) {
  std::uint64_t name_at = at + 2 * names.size();
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Entries of one name share it, as NORMAL's do.
    std::uint64_t place = name_at;
    for (std::size_t j = 0; j < i; ++j) {
      // Turns the earlier entry's pointer back into a file offset: the start of the bank plus the
      // pointer less 0x4000. Entry j's pointer was written in an earlier round, so the entries
      // have to be laid in order.
      if (names[j] == names[i]) place = at - at % 0x4000 + (WordOf(bytes, at + 2 * j) - 0x4000u);
    }
    PutWord(bytes, at + 2 * i, static_cast<std::uint16_t>(0x4000 + place % 0x4000));
    // A shared name is already in place, so only its pointer is written. A new name can't be
    // mistaken for a shared one, because every name laid moves `name_at` on by at least its
    // closing byte.
    if (place != name_at) continue;
    PutBytes(bytes, name_at, names[i]);
    // The 0x50 closes the name. An empty name, such as entry 6 in French, German and Spanish, is
    // stored as this byte alone.
    bytes[name_at + names[i].size()] = 0x50;
    name_at += names[i].size() + 1;
  }
}

const std::vector<ReleaseTexts>& ReleasesTexts() {
  // The lambda runs on the first call only. The list stays unchanged for the rest of the program,
  // so references into it remain valid.
  static const std::vector<ReleaseTexts> releases = [] {
    std::vector<ReleaseTexts> all;
    const LetterSet fg = LetterSet::kFrenchGerman, si = LetterSet::kSpanishItalian;
    all.push_back(
        {"English",
         false,
         LetterSet::kEnglish,
         TypeGrammar::kPlain,
         {HexBytes("00 84 8b 8c 9c 7f 98 ae b4 d1 ab 7f b3 a0 aa a4 4f 82 98 8d 83 80 90 94 88 8b "
                   "f4 7f b3 a7 a4 55 a5 a8 b1 a4 7f 54 8c 8e 8d e6 57"),
          HexBytes("00 84 8b 8c 9c 7f 83 ae 7f b8 ae b4 7f b6 a0 ad b3 4f 93 8e 93 8e 83 88 8b 84 "
                   "f4 7f b3 a7 a4 55 b6 a0 b3 a4 b1 7f 54 8c 8e 8d e6 57"),
          HexBytes("00 84 8b 8c 9c 7f 92 ae f4 7f b8 ae b4 7f ab a8 aa a4 4f 82 87 88 8a 8e 91 88 "
                   "93 80 f4 7f b3 a7 a4 55 a6 b1 a0 b2 b2 7f 54 8c 8e 8d e6 57")},
         Spelled(kEnglishTypes, LetterSet::kEnglish),
         EnglishNames(false)});
    all.push_back(
        {"French",
         false,
         fg,
         TypeGrammar::kFrench,
         {HexBytes("00 8f 91 8e 85 e8 8e 91 8c 84 9c 7f 95 a4 b4 b7 e3 b3 b4 4f 87 84 91 88 82 84 "
                   "8d 83 91 84 f4 7f ab a4 55 54 8c 8e 8d 7f a3 a4 7f a5 a4 b4 e6 57"),
          HexBytes("00 8f 91 8e 85 e8 8e 91 8c 84 9c 7f 95 a4 b4 b7 e3 b3 b4 4f 8a 80 88 8c 88 8d "
                   "94 92 f4 7f ab a4 55 54 8c 8e 8d 7f d5 a4 a0 b4 e6 57"),
          HexBytes("00 8f 91 8e 85 e8 8e 91 8c 84 9c 7f 95 a4 b4 b7 e3 b3 b4 4f 86 84 91 8c 88 86 "
                   "8d 8e 8d f4 7f ab a4 55 54 8c 8e 8d 7f af ab a0 ad b3 a4 e6 57")},
         Spelled(
             TypeList({"NORMAL", "COMBAT", "VOL", "POISON", "SOL", "ROCHE", "", "INSECTE",
                       "SPECTRE", "ACIER"},
                      {"FEU", "EAU", "PLANTE", "ELECTRIK", "PSY", "GLACE", "DRAGON", "TENEBRES"},
                      "???"),
             fg),
         WithNames(EnglishNames(false), {{kCyndaquil, "HERICENDRE"},
                                         {kTotodile, "KAIMINUS"},
                                         {kChikorita, "GERMIGNON"},
                                         {kCharmander, "SALAMECHE"},
                                         {kGeodude, "RACAILLOU"}})});
    all.push_back(
        {"German",
         false,
         fg,
         TypeGrammar::kGerman,
         {HexBytes("00 8b 88 8d 83 9c 7f 96 a8 ab ab b2 b3 7f a3 b4 4f 85 84 94 91 88 86 84 8b f4 "
                   "7f a3 a0 b2 55 85 a4 b4 a4 b1 e3 54 8c 8e 8d e6 57"),
          HexBytes("00 8b 88 8d 83 9c 7f 96 c3 a7 ab b2 b3 7f a3 b4 4f 8a 80 91 8d 88 8c 80 8d 88 "
                   "f4 7f a3 a0 b2 55 96 a0 b2 b2 a4 b1 e3 54 8c 8e 8d e6 57"),
          HexBytes("00 8b 88 8d 83 9c 7f 84 ad b3 b2 a2 a7 a4 a8 a3 a4 b2 b3 4f a3 b4 7f a3 a8 a2 "
                   "a7 7f a5 c5 b1 51 84 8d 83 88 95 88 84 f4 7f a3 a0 b2 4f 8f a5 ab a0 ad b9 a4 "
                   "ad e3 54 8c 8e 8d e6 57")},
         Spelled(TypeList({"NORMAL", "KAMPF", "FLUG", "GIFT", "BODEN", "GESTEIN", "", "KÄFER",
                           "GEIST", "STAHL"},
                          {"FEUER", "WASSER", "PFLANZE", "ELEKTRO", "PSYCHO", "EIS", "DRACHEN",
                           "UNLICHT"},
                          "???"),
                 fg),
         WithNames(EnglishNames(false), {{kCyndaquil, "FEURIGEL"},
                                         {kTotodile, "KARNIMANI"},
                                         {kChikorita, "ENDIVIE"},
                                         {kCharmander, "GLUMANDA"},
                                         {kGeodude, "KLEINSTEIN"}})});
    all.push_back(
        {"Spanish",
         false,
         si,
         TypeGrammar::kSpanish,
         {HexBytes("00 84 8b 8c 9c 7f e4 90 b4 a8 a4 b1 a4 b2 7f a0 4f 82 98 8d 83 80 90 94 88 8b "
                   "f4 7f a4 ab 55 54 8c 8e 8d 7f a3 a4 7f a5 b4 a4 a6 ae e6 57"),
          HexBytes("00 84 8b 8c 9c 7f e4 90 b4 a8 a4 b1 a4 b2 7f a0 4f 93 8e 93 8e 83 88 8b 84 f4 "
                   "7f a4 ab 55 54 8c 8e 8d 7f a3 a4 7f a0 a6 b4 a0 e6 57"),
          HexBytes("00 84 8b 8c 9c 7f e4 90 b4 a8 a4 b1 a4 b2 7f a0 4f 82 87 88 8a 8e 91 88 93 80 "
                   "f4 7f a4 ab 55 54 8c 8e 8d 7f af ab a0 ad b3 a0 e6 57")},
         Spelled(TypeList({"NORMAL", "LUCHA", "VOLADOR", "VENENO", "TIERRA", "ROCA", "", "BICHO",
                           "FANTASMA", "ACERO"},
                          {"FUEGO", "AGUA", "PLANTA", "ELÉCTRIC", "PSÍQUICO", "HIELO", "DRAGÓN",
                           "SINIEST."},
                          "??"),
                 si),
         EnglishNames(false)});
    // The type names are the English ones. They contain no letter that differs between the sets,
    // so their bytes match the English entry's.
    all.push_back(
        {"Italian",
         false,
         si,
         TypeGrammar::kPlain,
         {HexBytes("00 84 8b 8c 9c 7f 95 b4 ae a8 4f 82 98 8d 83 80 90 94 88 8b f4 7f 54 8c 8e 8d "
                   "55 a3 a8 7f b3 a8 af ae 7f a5 b4 ae a2 ae e6 57"),
          HexBytes("00 84 8b 8c 9c 7f 8f b1 a4 ad a3 a8 4f 93 8e 93 8e 83 88 8b 84 f4 7f 54 8c 8e "
                   "8d 55 a3 a8 7f b3 a8 af ae 7f a0 a2 b0 b4 a0 e6 57"),
          HexBytes("00 84 8b 8c 9c 7f 92 a2 a4 a6 ab a8 4f 82 87 88 8a 8e 91 88 93 80 f4 7f 54 8c "
                   "8e 8d 55 a3 a8 7f b3 a8 af ae 7f a4 b1 a1 a0 e6 57")},
         Spelled(kEnglishTypes, si),
         EnglishNames(false)});
    // These questions are spelled as text and encoded by Question, where / and | become the line
    // bytes 0x4F and 0x55 and # becomes 0x54.
    all.push_back(
        {"Dutch",
         false,
         LetterSet::kEnglish,
         TypeGrammar::kPlain,
         {Question("ELM: Je kiest/CYNDAQUIL, de|vuur-#MON?"),
          Question("ELM: Wil je/TOTODILE, de|water-#MON?"),
          Question("ELM: Dus, het is/CHIKORITA, de|gras-#MON?")},
         Spelled(TypeList({"NORMAAL", "VECHT", "VLIEGEN", "GIF", "GROND", "STEEN", "VOGEL",
                           "INSECT", "GEEST", "STAAL"},
                          {"VUUR", "WATER", "GRAS", "ELEKTRO", "PSYCH.", "IJS", "DRAAK", "DUISTER"},
                          "???"),
                 LetterSet::kEnglish),
         EnglishNames(false)});
    // Japanese: the type names padded with spaces to three, ほのお みず くさ
    // as the release holds them.
    std::vector<Bytes> kana_types(28, HexBytes("98 e3 9d a6"));  // ノーマル
    // The six types FirstTypes uses and entry 19 get bytes of their own; the other entries keep
    // the filler all 28 began with, so SetTypeNames lays that name once and shares it.
    kana_types[kRock] = HexBytes("b2 dc 7f");                    // いわ
    kana_types[19] = HexBytes("e6 e6 7f");
    kana_types[kFire] = HexBytes("ce c9 b5");
    kana_types[kWater] = HexBytes("d0 2d 7f");
    kana_types[kGrass] = HexBytes("b8 bb 7f");
    kana_types[kElectric] = HexBytes("33 de b7");    // でんき
    kana_types[kPsychic] = HexBytes("83 8c 40 e3");  // エスパー
    all.push_back({"Japanese",
                   true,
                   LetterSet::kEnglish,
                   TypeGrammar::kPlain,
                   {HexBytes("00 82 91 06 72 ce c9 b5 25 54 4f 9a 98 80 a5 8b 1d bd d9 c9 b6 b2 "
                             "e7 e6 57"),
                    HexBytes("00 82 91 06 72 d0 2d 25 54 4f a9 95 98 89 4a b2 b2 de 30 c8 e7 e6 "
                             "57"),
                    HexBytes("00 82 91 06 72 b8 bb 25 54 4f 90 89 d8 e3 8f 4a b7 1d b2 df c0 de "
                             "30 c8 e7 e6 57")},
                   kana_types,
                   JapaneseSpellings()});
    // The hack that names its speaker in a tag, in mixed case, "#mon".
    ReleaseTexts tag{"Name tag",          false, LetterSet::kEnglish,
                     TypeGrammar::kPlain, {},    Spelled(kEnglishTypes, LetterSet::kEnglish),
                     EnglishNames(true)};
    // The opening already ends in the 00 that Question would put first, so these texts are
    // assembled by hand: opening, words, then the closing 0x57.
    const Bytes opening = HexBytes("17 7f 84 ab ac 7f 50 00");
    const char* texts[] = {"You'll take/Cyndaquil, the|fire #mon?",
                           "Do you want/Totodile, the|water #mon?",
                           "So, you like/Chikorita, the|grass #mon?"};
    for (std::size_t i = 0; i < 3; ++i) {
      std::string text = texts[i];
      Bytes bytes = opening;
      // LatinText has no piece for 'l and would write two bytes, 0xE0 and 0xAB. The text is
      // therefore split around it: "You", then 0xD1, then the rest from "l take". Only the first
      // of the three texts has the pair.
      const std::size_t apostrophe = text.find("'l");
      Bytes words;
      if (apostrophe != std::string::npos) {
        words = LatinText(text.substr(0, apostrophe));
        words.push_back(0xD1);  // 'l, one tile.
        const Bytes rest = LatinText(text.substr(apostrophe + 2));
        words.insert(words.end(), rest.begin(), rest.end());
      } else {
        words = LatinText(text);
      }
      bytes.insert(bytes.end(), words.begin(), words.end());
      bytes.push_back(0x57);
      tag.questions[i] = bytes;
    }
    all.push_back(tag);
    return all;
  }();
  return releases;
}

// The closing 0x57 is added here, so `text` holds the words and line marks only. Question("A/b")
// gives 00 80 4F A1 57.
Bytes Question(const std::string& text, LetterSet letters) {
  Bytes bytes{0x00};
  const Bytes words = LatinText(text, letters);
  bytes.insert(bytes.end(), words.begin(), words.end());
  bytes.push_back(0x57);
  return bytes;
}

// The image must already be at least 0x1B1542 bytes long, where the name table ends: 0x1B0B74 plus
// 251 records of ten bytes. The four areas don't overlap, so the order of the writes is free.
void SetGoldLabTexts(Bytes& bytes) {
  SetEnglishQuestions(bytes);
  SetNameTable(bytes, 0x1B0B74);
  SetTypeNames(bytes, 0x0509AE, ReleaseTextsOf("English").types);
  const Bytes records = BaseStatsRecords();
  PutBytes(bytes, 0x51B0B, records);
}

const ReleaseTexts& ReleaseTextsOf(const std::string& name) {
  for (const ReleaseTexts& release : ReleasesTexts()) {
    if (release.name == name) return release;
  }
  // A misspelt name throws here, so a test can't go on with another release's texts.
  throw std::logic_error("no release " + name);
}

}  // namespace tavirn::test
