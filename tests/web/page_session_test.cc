// The browser page's binding, natively: what it gives the page for an
// image loaded from bytes, and what its saves and patches make, which must
// be what the library makes of the same file on disk.

#include "web/page_session.h"

#include <gtest/gtest.h>

#include "edit/image_summary.h"
#include "edit/starter_file.h"
#include "support/name_image.h"
#include "support/patch_apply.h"
#include "support/rival_image.h"
#include "support/temp_image.h"

namespace tavirn {
namespace {

using test::Bytes;

// Drives a page session as the browser page would: an image goes in as a name and a string of
// bytes, answers come back as text, and the result of a save or patch is read from Bytes(). The
// fixture builds one Gold image with rival tables and German names, so expected answers can be
// written out literally. For saves and patches the same edit is also made by the library on a real
// file, and the two results are compared byte for byte. The remaining tests cover refusals, which
// must leave the earlier image usable or produce no bytes.
std::string AsText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Matches a raw fragment without parsing the JSON, so a fragment spanning several keys also pins
// their order and spacing, and quotes inside a message must be written in their escaped form.
bool Has(const std::string& json, const std::string& part) {
  return json.find(part) != std::string::npos;
}

// Each test gets a fresh fixture, so a save in one test cannot affect the image or session of
// another.
class PageSessionTest : public ::testing::Test {
 protected:
  // The base image must come first, since the rival tables and names are then written into its
  // bytes. The German names are what make "feurigel" and the note "Feurigel" the expected answers.
  void SetUp() override {
    gold_ = test::GoldImageBytes(test::kShippedStarters);
    test::SetRivalTables(gold_, test::kGoldSilverRival);
    test::SetNameTable(gold_, 0x1B0B74, test::GermanNames());
  }
  // What the library itself makes of `bytes` with `texts` and `options`.
  Bytes SavedOnDisk(const Bytes& bytes, const StarterTexts& texts, const SaveOptions& options) {
    // The file has to exist before InspectImage reads it, because the places handed to
    // SaveStarters are found in the file itself.
    const std::string path = disk_.File("disk.gbc");
    test::WriteFile(path, bytes);
    SaveStarters(path, texts, InspectImage(path).places, options);
    return test::ReadFile(path);
  }

  test::TempDir disk_;
  test::TempDir memory_;
  // Must stay declared after memory_: members are built in declaration order, so the path is ready
  // here, and destroyed in reverse, so the session goes before its directory.
  PageSession session_{memory_.path()};
  Bytes gold_;
};

TEST_F(PageSessionTest, ShowsWhatTheWindowShows) {
  // The name is given with a directory, and the status expected below shows only "gold.gbc".
  const std::string shown = session_.Load("dir/gold.gbc", AsText(gold_));
  // Nine fields in one flat row, three for each starter: the species is first and the held item
  // third.
  EXPECT_TRUE(Has(shown, R"("ok":true,"fields":["9B","5","AD","9E","5","AD","98","5","AD"])"))
      << shown;
  EXPECT_TRUE(
      Has(shown, "\"status\":\"gold.gbc \u2014 Pokémon Gold (English). Rival's team found\""))
      << shown;
  EXPECT_TRUE(Has(shown, R"("lab":{"offered":true,"reason":""})")) << shown;
  EXPECT_TRUE(Has(shown, R"("rival":{"offered":true,"reason":""})")) << shown;
  // Species as the command line takes them, named in the image's language.
  EXPECT_EQ(session_.Slot(0, "feurigel"),
            R"({"species":"9B","note":"Feurigel","problem":false,"picture":null})");
  // Blanks and the 0x prefix are accepted on input, but the answer carries the plain form "9B".
  EXPECT_EQ(session_.Slot(0, " 0x9b "),
            R"({"species":"9B","note":"Feurigel","problem":false,"picture":null})");
  // FC lies within 1 to FF, so it is kept and only noted. Text that is neither a number nor a
  // name, such as "zzz" below, comes back empty and marked as a problem.
  EXPECT_EQ(session_.Slot(0, "FC"),
            R"({"species":"FC","note":"not a species","problem":false,"picture":null})");
  EXPECT_EQ(session_.Slot(0, "zzz"),
            R"({"species":"","note":"a number from 1 to FF, or a name","problem":true,)"
            R"("picture":null})");
  EXPECT_TRUE(Has(session_.Names(), R"(["9B","Feurigel","Cyndaquil"])"));
  // Items likewise, by number or name, and each named as the image names it.
  EXPECT_EQ(session_.Item("leftovers"), R"({"item":"92","note":"Leftovers","problem":false})");
  EXPECT_EQ(session_.Item("none"), R"({"item":"0","note":"holds nothing","problem":false})");
  // Unlike species FC, a number that names a key item is refused: the item comes back empty even
  // though its name is known.
  EXPECT_EQ(session_.Item("7"), R"({"item":"","note":"Bicycle: a key item","problem":true})");
  EXPECT_TRUE(Has(session_.ItemNameList(), R"(["AD","Berry","Berry"])"));
  EXPECT_EQ(
      session_.Status(true),
      "gold.gbc \u2014 Pok\u00e9mon Gold (English) \u2014 unsaved changes. Rival's team found");
}

TEST_F(PageSessionTest, AFileThatCannotBeLoadedLeavesTheImageBefore) {
  session_.Load("gold.gbc", AsText(gold_));
  const std::string refused = session_.Load("short.gbc", std::string(100, '\0'));
  EXPECT_TRUE(Has(refused, R"({"ok":false,"message":"\"short.gbc\" is 100 bytes long)")) << refused;
  EXPECT_TRUE(Has(session_.Status(false), "gold.gbc"));
  // The image before still saves.
  const std::string saved =
      session_.Save({"19", "5", "AD", "9E", "5", "AD", "98", "5", "AD"}, false, false, false);
  // The closing quote after "Saved!" makes this match only when the message ends there.
  EXPECT_TRUE(Has(saved, R"("ok":true,"message":"Saved!")")) << saved;
}

TEST_F(PageSessionTest, SavesAndPatchesMakeWhatTheLibraryMakesOnDisk) {
  session_.Load("gold.gbc", AsText(gold_));
  // Mixes names, a $ prefix and plain numbers on purpose; the texts below are the same values
  // already resolved, for example "leftovers" as 92 and "$2b" as 2B.
  const std::vector<std::string> fields{"pikachu", "12",  "leftovers", "9E", "5",
                                        "AD",      "$2b", "40",        "0"};
  const StarterTexts texts{{{{"19", "12", "92"}, {"9E", "5", "AD"}, {"2B", "40", "0"}}}};
  const SaveOptions both{.update_lab = true, .update_rival = true};
  const Bytes expected = SavedOnDisk(gold_, texts, both);

  // Patching comes before saving because a save changes the image the session holds, as the
  // repeated save at the end shows.
  const std::string patched = session_.Patch(fields, true, true, false, "ips");
  EXPECT_TRUE(
      Has(patched, R"("message":"Patch saved as \"gold.ips\". \"gold.gbc\" was not changed.")"))
      << patched;
  // Bytes() holds the patch here and the whole image after the save below, so it must be read
  // before the next call replaces it.
  EXPECT_EQ(test::ApplyIps(gold_, session_.Bytes()), expected);

  const std::string saved = session_.Save(fields, true, true, false);
  // The fragment stops after a space, not a quote: with both options on, more text follows
  // "Saved!".
  EXPECT_TRUE(Has(saved, R"("ok":true,"message":"Saved! )")) << saved;
  EXPECT_EQ(session_.Bytes(), expected);
  // Saved again, nothing changes, and the page is told so.
  EXPECT_TRUE(
      Has(session_.Save(fields, true, true, false),
          R"("message":"\"gold.gbc\" already holds these values, so nothing was written.")"));
}

TEST_F(PageSessionTest, RefusalsNameTheFieldsAndTheQuestionComesFirst) {
  session_.Load("gold.gbc", AsText(gold_));
  const std::string refused =
      session_.Check({"nidoran", "5", "AD", "9E", "300", "AD", "98", "5", "bicycle"});
  // Indexes count along the flat row from 0, three to a starter: 4 is the second value of starter
  // 2 (3 + 1), and 8 the held item of starter 3 (6 + 2).
  EXPECT_TRUE(Has(refused, R"("fields":[0,4,8])")) << refused;
  EXPECT_TRUE(Has(refused, "Nothing was saved. Please correct these fields, then save again:"));
  EXPECT_TRUE(Has(refused, "Pokémon #1 species: \\\"nidoran\\\" names more than one species"))
      << refused;
  EXPECT_TRUE(Has(refused, "Pokémon #3 held item \\\"bicycle\\\": Bicycle (7) is a key item"))
      << refused;
  // Save refuses by the same field rules as Check; with the third item now valid, index 8 drops
  // out of the list.
  EXPECT_TRUE(Has(session_.Save({"nidoran", "5", "AD", "9E", "300", "AD", "98", "5", "AD"}, false,
                                false, false),
                  R"("fields":[0,4])"));

  // Patterned bytes with starters written in give an image that is not recognised, yet has
  // something at the places to change, so the session asks first.
  Bytes unknown = test::PatternBytes(test::kImageSize);
  test::SetStarters(unknown, test::kShippedStarters);
  session_.Load("unknown.gbc", AsText(unknown));
  const std::string asked =
      session_.Save({"19", "5", "AD", "9E", "5", "AD", "98", "5", "AD"}, true, false, false);
  EXPECT_TRUE(
      Has(asked, R"({"ok":false,"ask":"Tavirn did not find the starters in \"unknown.gbc\".)"))
      << asked;
  // A question is not a save: no bytes may be ready until the call is repeated with the last
  // argument true.
  EXPECT_TRUE(session_.Bytes().empty());
  const std::string agreed =
      session_.Save({"19", "5", "AD", "9E", "5", "AD", "98", "5", "AD"}, true, false, true);
  EXPECT_TRUE(Has(agreed, R"("ok":true)")) << agreed;
  // The first starter's species byte now holds the 19 that was typed, so the agreed save reached
  // the image.
  EXPECT_EQ(session_.Bytes()[0x1800F6], 0x19);

  // Where no givepoke stands at the Gold places, nothing is asked: the
  // image cannot be changed, agreed or not.
  session_.Load("plain.gbc", AsText(test::PatternBytes(test::kImageSize)));
  for (bool agreed : {false, true}) {
    const std::string refused =
        session_.Save({"19", "5", "AD", "9E", "5", "AD", "98", "5", "AD"}, false, false, agreed);
    EXPECT_TRUE(Has(refused,
                    "Tavirn cannot find the starters in \\\"plain.gbc\\\", so it cannot "
                    "change it. Nothing was saved."))
        << refused;
    EXPECT_TRUE(session_.Bytes().empty());
  }
}

}  // namespace
}  // namespace tavirn
