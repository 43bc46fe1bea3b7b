// Writes the fuzz targets' first inputs into a folder each under the one
// named: the synthetic images the tests build (every engine, moved tables,
// the rival, names, pictures and item names where the releases keep them),
// and for the other targets the pieces of them each one reads. The
// images of scripts/make-sample-image are added by scripts/fuzz.
//
// Usage: write_seeds FOLDER

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/item_image.h"
#include "support/lab_listing.h"
#include "support/lab_texts.h"
#include "support/name_image.h"
#include "support/picture_image.h"
#include "support/polished_rival_image.h"
#include "support/rival_image.h"
#include "support/temp_image.h"

namespace {

namespace test = tavirn::test;
using tavirn::Engine;
using test::Bytes;

std::vector<Bytes> Images() {
  Bytes gold = test::GoldImageBytes(test::kShippedStarters);
  test::SetRivalTables(gold, test::kGoldSilverRival);
  test::SetGoldLabTexts(gold);
  test::SetSamplePictures(gold, Engine::kGoldSilver, test::EnglishPlaces(Engine::kGoldSilver));
  test::SetItemNames(gold, test::ItemTable::kGoldEnglish);
  test::SetChecksum(gold);
  Bytes crystal = test::CrystalImageBytes(test::kShippedStarters);
  test::SetRivalTables(crystal, test::kCrystalRival);
  test::SetSamplePictures(crystal, Engine::kCrystal, test::EnglishPlaces(Engine::kCrystal));
  test::SetItemNames(crystal, test::ItemTable::kCrystalEnglish);
  test::SetChecksum(crystal);
  Bytes moved = test::PatternBytes(test::kImageSize);
  test::SetHeader(moved, "POKEMON_GLD", "AAUE");
  test::PutLab(moved, Engine::kGoldSilver, 0x1A0000, test::kShippedStarters);
  test::SetRivalTables(moved, {0x140011, 70, 0x1C5555});
  Bytes not_found = test::PatternBytes(test::kImageSize);
  test::SetHeader(not_found, "POKEMON_SLV", "AAXE");
  test::SetStarters(not_found, test::kShippedStarters);
  return {gold,
          crystal,
          moved,
          not_found,
          test::JapaneseGoldBytes(),
          test::PolishedImageWithRival(test::kShippedStarters, test::PolishedRelease::kEnglish),
          test::PolishedImageWithRival(test::kShippedStarters, test::PolishedRelease::kGerman)};
}

// Each piece with the bytes the target reads its choices from after it.
std::vector<Bytes> Pictures() {
  Bytes hand_made = test::HandMadeCompressed();
  hand_made.insert(hand_made.end(), 8, 0x00);
  return {hand_made};
}

std::vector<Bytes> Names() {
  Bytes latin = test::GameText("CYNDAQUIL");
  latin.resize(10, 0x50);  // A record of ten, padded as the tables pad them.
  std::vector<Bytes> names{test::JapaneseNameTable(), latin};
  for (test::ItemTable table : {test::ItemTable::kGoldEnglish, test::ItemTable::kGoldJapanese,
                                test::ItemTable::kPolished}) {
    names.push_back(test::ItemNameTableBytes(table));
  }
  return names;
}

// Each release's three questions, in the form questions_fuzz reads: a byte
// for the letters, then each question's length and bytes.
std::vector<Bytes> Questions() {
  std::vector<Bytes> inputs;
  for (const test::ReleaseTexts& release : test::ReleasesTexts()) {
    Bytes input{static_cast<std::uint8_t>(release.kana ? 3 : static_cast<int>(release.letters))};
    for (const Bytes& question : release.questions) {
      input.push_back(static_cast<std::uint8_t>(question.size()));
      input.insert(input.end(), question.begin(), question.end());
    }
    inputs.push_back(input);
  }
  return inputs;
}

std::vector<Bytes> Patches() {
  Bytes pair(64, 0x00);
  for (std::size_t i = 32; i < 64; i += 3) pair[i] = static_cast<std::uint8_t>(i);
  return {pair};
}

std::vector<Bytes> SavePlans() {
  // Seed 0, no options, each slot's three fields given as numbers.
  return {Bytes(48, 0x02), Bytes(48, 0x41)};
}

void WriteAll(const std::filesystem::path& folder, const std::vector<Bytes>& inputs) {
  std::filesystem::create_directories(folder);
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    test::WriteFile((folder / ("seed-" + std::to_string(i))).string(), inputs[i]);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("Usage: write_seeds FOLDER\n", stderr);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  WriteAll(folder / "load", Images());
  WriteAll(folder / "save_plan", SavePlans());
  WriteAll(folder / "pictures", Pictures());
  WriteAll(folder / "names", Names());
  WriteAll(folder / "patches", Patches());
  WriteAll(folder / "questions", Questions());
  return 0;
}
