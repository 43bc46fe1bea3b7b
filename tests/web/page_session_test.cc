// The browser page's binding, natively: what it gives the page for an
// image loaded from bytes, and what its saves and patches make, which must
// be what the library makes of the same file on disk.

#include "web/page_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "edit/image_summary.h"
#include "edit/starter_file.h"
#include "support/lab_questions.h"
#include "support/lab_texts.h"
#include "support/name_image.h"
#include "support/patch_apply.h"
#include "support/rival_image.h"
#include "support/saves.h"
#include "support/temp_image.h"
#include "words/catalog.h"

namespace tavirn {
namespace {

using nlohmann::json;
using test::Bytes;

// Drives a page session as the browser page would: an image goes in as a name and a string of
// bytes, answers come back as text, and the result of a save or patch is read from Bytes(). The
// fixture builds one Gold image with rival tables and German names, so expected answers can be
// written out literally. For saves and patches the same edit is also made by the library on a real
// file, and the two results are compared byte for byte. The remaining tests cover refusals, which
// must leave the earlier image usable or produce no bytes.
std::string AsText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

const std::vector<std::string> kPikachuFirst{"19", "5", "AD", "9E", "5", "AD", "98", "5", "AD"};

class PageSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gold_ = test::GoldImageBytes(test::kShippedStarters);
    rival_ = test::SetRivalTables(gold_, test::kGoldSilverRival);
    test::SetNameTable(gold_, 0x1B0B74, test::GermanNames());
  }
  // What the library itself makes of `bytes` with `texts` and `options`.
  Bytes SavedOnDisk(const Bytes& bytes, const StarterTexts& texts, const SaveOptions& options) {
    const std::string path = disk_.File("disk.gbc");
    test::WriteFile(path, bytes);
    test::SaveStarters(path, texts, InspectImage(path).places, options);
    return test::ReadFile(path);
  }
  // The page's Save! where it downloads the image: the plan, then the
  // save made in its copy.
  json SaveAndCommit(const std::vector<std::string>& fields, bool lab, bool rival, bool agreed) {
    const json planned = json::parse(session_.Save(fields, lab, rival, agreed));
    if (!planned.at("ok").get<bool>()) return planned;
    return json::parse(session_.Commit());
  }
  // The bytes that `planned` says to read back, as `image` holds them.
  static std::string ReadBack(const json& planned, const Bytes& image) {
    std::string read;
    for (const json& part : planned.at("read")) {
      const auto at = part.at(0).get<std::size_t>();
      const auto length = part.at(1).get<std::size_t>();
      for (std::size_t i = at; i < at + length && i < image.size(); ++i) {
        read += static_cast<char>(image[i]);
      }
    }
    return read;
  }

  test::TempDir disk_;
  test::TempDir memory_;
  PageSession session_{memory_.path()};
  Bytes gold_;
  test::PlacedRival rival_;
};

TEST_F(PageSessionTest, ShowsWhatTheWindowShows) {
  const json shown = json::parse(session_.Load("dir/gold.gbc", AsText(gold_)));
  EXPECT_TRUE(shown.at("ok").get<bool>());
  EXPECT_EQ(shown.at("fields"), json({"9B", "5", "AD", "9E", "5", "AD", "98", "5", "AD"}));
  EXPECT_EQ(shown.at("status"), "gold.gbc \u2014 Pokémon Gold (English). Rival's team found");
  EXPECT_EQ(shown.at("lab"), json({{"offered", true}, {"reason", ""}}));
  EXPECT_EQ(shown.at("rival"), json({{"offered", true}, {"reason", ""}}));
  // Species as the command line takes them, named in the image's language.
  EXPECT_EQ(session_.Slot(0, "feurigel"),
            R"({"species":"9B","note":"Feurigel","problem":false,"question":"","picture":null})");
  EXPECT_EQ(session_.Slot(0, " 0x9b "),
            R"({"species":"9B","note":"Feurigel","problem":false,"question":"","picture":null})");
  EXPECT_EQ(
      session_.Slot(0, "FC"),
      R"({"species":"FC","note":"not a species","problem":false,"question":"","picture":null})");
  EXPECT_EQ(session_.Slot(0, "zzz"), R"({"species":"","note":"1 to FF, or a name","problem":true,)"
                                     R"("question":"","picture":null})");
  // What the lab asks of the ball, where the image holds a question Tavirn
  // reads.
  Bytes asking = gold_;
  test::SetGoldLabTexts(asking);
  PageSession asked(memory_.path() + "/asked");
  asked.Load("asking.gbc", AsText(asking));
  EXPECT_EQ(json::parse(asked.Slot(1, "9E")).at("question"),
            "The lab asks: ELM: Do you want TOTODILE, the water POKéMON?");
  const json names = json::parse(session_.Names());
  EXPECT_NE(std::find(names.begin(), names.end(), json({"9B", "Feurigel", "Cyndaquil"})),
            names.end());
  // Items likewise, by number or name, and each named as the image names it.
  EXPECT_EQ(session_.Item("leftovers"), R"({"item":"92","note":"Leftovers","problem":false})");
  EXPECT_EQ(session_.Item("none"), R"({"item":"0","note":"holds nothing","problem":false})");
  EXPECT_EQ(session_.Item("7"), R"({"item":"","note":"Bicycle: a key item","problem":true})");
  const json items = json::parse(session_.ItemNameList());
  EXPECT_NE(std::find(items.begin(), items.end(), json({"AD", "Berry", "Berry"})), items.end());
  EXPECT_EQ(
      session_.Status(true),
      "gold.gbc \u2014 Pok\u00e9mon Gold (English) \u2014 unsaved changes. Rival's team found");
}

TEST_F(PageSessionTest, AFileThatCannotBeLoadedLeavesTheImageBefore) {
  session_.Load("gold.gbc", AsText(gold_));
  const json refused = json::parse(session_.Load("short.gbc", std::string(100, '\0')));
  EXPECT_FALSE(refused.at("ok").get<bool>());
  EXPECT_TRUE(
      refused.at("message").get<std::string>().starts_with("\"short.gbc\" is 100 bytes long"))
      << refused;
  EXPECT_NE(session_.Status(false).find("gold.gbc"), std::string::npos);
  // The image before still saves.
  const json saved = SaveAndCommit(kPikachuFirst, false, false, false);
  EXPECT_EQ(saved.at("message"), "Saved!") << saved;
}

TEST_F(PageSessionTest, AWarmUpLeavesTheSessionAsItWas) {
  // Before a load, a save is still out of turn; after one, the image
  // loaded stays and still saves.
  session_.WarmUp(std::size_t{2} << 20);
  EXPECT_FALSE(json::parse(session_.Save(kPikachuFirst, false, false, false)).at("ok").get<bool>());
  session_.Load("gold.gbc", AsText(gold_));
  const std::string status = session_.Status(false);
  session_.WarmUp(std::size_t{2} << 20);
  EXPECT_EQ(session_.Status(false), status);
  EXPECT_EQ(session_.Slot(0, "feurigel"),
            R"({"species":"9B","note":"Feurigel","problem":false,"question":"","picture":null})");
  const json saved = SaveAndCommit(kPikachuFirst, false, false, false);
  EXPECT_EQ(saved.at("message"), "Saved!") << saved;
  // Nothing of it is left among the session's files.
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(memory_.path())) {
    files += entry.is_regular_file();
  }
  EXPECT_EQ(files, 1u);
}

TEST_F(PageSessionTest, SavesAndPatchesMakeWhatTheLibraryMakesOnDisk) {
  session_.Load("gold.gbc", AsText(gold_));
  const std::vector<std::string> fields{"pikachu", "12",  "leftovers", "9E", "5",
                                        "AD",      "$2b", "40",        "0"};
  const StarterTexts texts{{{{"19", "12", "92"}, {"9E", "5", "AD"}, {"2B", "40", "0"}}}};
  const SaveOptions both{.update_lab = true, .update_rival = true};
  const Bytes expected = SavedOnDisk(gold_, texts, both);

  const json patched = json::parse(session_.Patch(fields, true, true, false, "ips"));
  EXPECT_EQ(patched.at("message"), "Patch saved as \"gold.ips\". \"gold.gbc\" was not changed.")
      << patched;
  EXPECT_EQ(test::ApplyIps(gold_, session_.Bytes()), expected);

  // The plan's writes are exactly what the library changes, at their places.
  const json planned = json::parse(session_.Save(fields, true, true, false));
  ASSERT_TRUE(planned.at("ok").get<bool>()) << planned;
  Bytes written = gold_;
  for (const json& write : planned.at("writes")) {
    written.at(write.at(0).get<std::size_t>()) = write.at(1).get<std::uint8_t>();
  }
  EXPECT_EQ(written, expected);
  EXPECT_EQ(planned.at("changed").get<std::size_t>(), planned.at("writes").size());
  // Planned, nothing is made yet; committed, the copy holds the change.
  EXPECT_TRUE(session_.Bytes().empty());
  const json saved = json::parse(session_.Commit());
  EXPECT_TRUE(saved.at("message").get<std::string>().starts_with("Saved! ")) << saved;
  EXPECT_EQ(session_.Bytes(), expected);
  // Saved again, nothing changes, and the page is told so.
  EXPECT_EQ(SaveAndCommit(fields, true, true, false).at("message"),
            "\"gold.gbc\" already holds these values, so nothing was written.");
}

// The page writes a save into the file the person chose only once that
// file holds what the load read, and its copy takes the change only then:
// a save the file refused is refused again, never reported as made.
TEST_F(PageSessionTest, ASaveTheChosenFileRefusedChangesNothingAndIsRefusedAgain) {
  session_.Load("gold.gbc", AsText(gold_));
  Bytes on_disk = gold_;
  on_disk[0x180186 + 4] ^= 0x01;  // A byte the save relies on, changed since the load.
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    const json planned = json::parse(session_.Save(kPikachuFirst, false, false, false));
    ASSERT_TRUE(planned.at("ok").get<bool>()) << planned;
    EXPECT_GT(planned.at("changed").get<int>(), 0);
    const json rechecked =
        json::parse(session_.Recheck(ReadBack(planned, on_disk), on_disk.size()));
    EXPECT_FALSE(rechecked.at("ok").get<bool>());
    EXPECT_EQ(rechecked.at("message"),
              "\"gold.gbc\" has changed since it was loaded, so its starters may no longer be "
              "where Tavirn found them. Nothing was saved. Load the image again, then save.");
    EXPECT_TRUE(session_.Bytes().empty());
  }
  EXPECT_NE(session_.Status(true).find("unsaved changes"), std::string::npos);

  // The rival's bytes count only for a save that writes them, in words of
  // their own; a file cut short takes no write past its end.
  Bytes rival_moved = gold_;
  rival_moved[rival_.parties[0].creature + 1] ^= 0x01;
  const json without = json::parse(session_.Save(kPikachuFirst, false, false, false));
  EXPECT_TRUE(json::parse(session_.Recheck(ReadBack(without, rival_moved), rival_moved.size()))
                  .at("ok")
                  .get<bool>());
  const json with = json::parse(session_.Save(kPikachuFirst, false, true, false));
  const json refused =
      json::parse(session_.Recheck(ReadBack(with, rival_moved), rival_moved.size()));
  EXPECT_TRUE(refused.at("message").get<std::string>().find("rival's team") != std::string::npos)
      << refused;
  const json shorter = json::parse(session_.Save(kPikachuFirst, false, false, false));
  EXPECT_FALSE(
      json::parse(session_.Recheck(ReadBack(shorter, gold_), 0x1800F6)).at("ok").get<bool>());
  // A read-back that ended early, as from a file cut short since: every
  // length of it is refused, none read past.
  const std::string whole = ReadBack(shorter, gold_);
  for (std::size_t length : {std::size_t{0}, std::size_t{1}, whole.size() / 2, whole.size() - 1}) {
    SCOPED_TRACE(length);
    const json cut = json::parse(session_.Recheck(whole.substr(0, length), gold_.size()));
    EXPECT_FALSE(cut.at("ok").get<bool>());
    EXPECT_TRUE(cut.at("message").get<std::string>().find("has changed since it was loaded") !=
                std::string::npos)
        << cut;
  }

  // Read back as the load read it, the file takes the writes, and then the
  // copy does too.
  const json planned = json::parse(session_.Save(kPikachuFirst, false, false, false));
  EXPECT_TRUE(
      json::parse(session_.Recheck(ReadBack(planned, gold_), gold_.size())).at("ok").get<bool>());
  EXPECT_EQ(json::parse(session_.Commit()).at("message"), "Saved!");
  ASSERT_EQ(session_.Bytes().size(), gold_.size());
  EXPECT_EQ(session_.Bytes()[0x1800F6], 0x19);
  // Nothing is planned any more.
  EXPECT_FALSE(json::parse(session_.Commit()).at("ok").get<bool>());
  // Nor after a save that was refused: the plan before it is gone, and a
  // Commit makes nothing of it.
  ASSERT_TRUE(json::parse(session_.Save(kPikachuFirst, false, false, false)).at("ok").get<bool>());
  const json refused_save = json::parse(
      session_.Save({"FF", "5", "AD", "9E", "5", "AD", "98", "5", "AD"}, false, false, false));
  EXPECT_FALSE(refused_save.at("ok").get<bool>());
  const json after_refusal = json::parse(session_.Commit());
  EXPECT_FALSE(after_refusal.at("ok").get<bool>()) << after_refusal;
  EXPECT_TRUE(session_.Bytes().empty());
}

// The page plans from its own copy, but another program may have changed
// the chosen file elsewhere since the load: the checksum the file takes is
// moved from the file's own, so it is as right, or as wrong, for that file
// as it was. What the file holds decides, not the copy.
TEST_F(PageSessionTest, TheChosenFileKeepsItsOwnChecksumRight) {
  test::SetChecksum(gold_);
  session_.Load("gold.gbc", AsText(gold_));
  struct Case {
    const char* name;
    std::uint16_t error;  // How far the file's stored checksum is from its sum.
  } cases[] = {{"right", 0}, {"wrong", 0x1234}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes on_disk = gold_;
    on_disk[0x1000] ^= 0x5A;  // A byte no save relies on, changed by another program.
    test::SetChecksum(on_disk);
    const auto stored = static_cast<std::uint16_t>(test::StoredChecksum(on_disk) + c.error);
    on_disk[0x14E] = static_cast<std::uint8_t>(stored >> 8);
    on_disk[0x14F] = static_cast<std::uint8_t>(stored);
    const json planned = json::parse(session_.Save(kPikachuFirst, true, true, false));
    ASSERT_TRUE(planned.at("ok").get<bool>()) << planned;
    const json rechecked =
        json::parse(session_.Recheck(ReadBack(planned, on_disk), on_disk.size()));
    ASSERT_TRUE(rechecked.at("ok").get<bool>()) << rechecked;
    for (const json& write : rechecked.at("writes")) {
      on_disk.at(write.at(0).get<std::size_t>()) = write.at(1).get<std::uint8_t>();
    }
    EXPECT_EQ(on_disk[0x1800F6], 0x19);
    EXPECT_EQ(
        static_cast<std::uint16_t>(test::StoredChecksum(on_disk) - test::GlobalChecksum(on_disk)),
        c.error);
    // The file's writes are the plan's, but for the checksum.
    auto but_checksum = [](const json& writes) {
      json others = json::array();
      for (const json& write : writes) {
        if (write.at(0).get<std::size_t>() > 0x14F) others.push_back(write);
      }
      return others;
    };
    EXPECT_EQ(but_checksum(rechecked.at("writes")), but_checksum(planned.at("writes")));
    // What the person is told counts the bytes the file took.
    const json saved = json::parse(session_.Commit());
    EXPECT_TRUE(saved.at("ok").get<bool>()) << saved;
    EXPECT_EQ(saved.at("changed").get<std::size_t>(), rechecked.at("writes").size());
    session_.Load("gold.gbc", AsText(gold_));
  }
}

// Before a load, and out of turn, the session says what to do, in the
// page's language.
TEST_F(PageSessionTest, AStepOutOfTurnSaysWhatToDoInThePagesLanguage) {
  const std::vector<std::string> fields = {"9B", "5", "AD", "9E", "5", "AD", "98", "5", "AD"};
  EXPECT_EQ(json::parse(session_.Save(fields, false, false, false)).at("message"),
            "Choose Load to open a Gold, Silver or Crystal image.");
  SetLanguage({"de"});
  EXPECT_EQ(json::parse(session_.Save(fields, false, false, false)).at("message"),
            "Wähle Laden, um ein ROM von Gold, Silber oder Kristall zu öffnen.");
  session_.Load("gold.gbc", AsText(gold_));
  EXPECT_EQ(json::parse(session_.Commit()).at("message"), "Wähle noch einmal Speichern!");
  EXPECT_EQ(json::parse(session_.Recheck("", gold_.size())).at("message"),
            "Wähle noch einmal Speichern!");
  // A file the browser would not write, the reason in the browser's words.
  EXPECT_EQ(session_.WriteFailure("NotAllowedError"),
            "„gold.gbc“ konnte nicht geschrieben werden: NotAllowedError. Dort wurde nichts "
            "geändert; stattdessen wird das geänderte ROM heruntergeladen.");
  SetLanguage({});
  EXPECT_EQ(session_.WriteFailure("NotAllowedError"),
            "Could not write \"gold.gbc\": NotAllowedError. Nothing was changed there; the "
            "changed image is downloaded instead.");
}

TEST_F(PageSessionTest, RefusalsNameTheFieldsAndTheQuestionComesFirst) {
  session_.Load("gold.gbc", AsText(gold_));
  const json refused =
      json::parse(session_.Check({"nidoran", "5", "AD", "9E", "300", "AD", "FF", "5", "bicycle"}));
  EXPECT_EQ(refused.at("fields"), json({0, 4, 6, 8}));
  const std::string message = refused.at("message");
  EXPECT_TRUE(
      message.starts_with("Nothing was saved. Please correct these fields, then save again:"))
      << message;
  for (const char* line :
       {"Pokémon #1 species: \"nidoran\" names more than one species",
        "Pokémon #3 species \"FF\": FF ends the party's list of species in the game",
        "Pokémon #3 held item \"bicycle\": Bicycle (7) is a key item"}) {
    EXPECT_NE(message.find(line), std::string::npos) << line << "\n" << message;
  }
  EXPECT_EQ(json::parse(session_.Save({"nidoran", "5", "AD", "9E", "300", "AD", "98", "5", "AD"},
                                      false, false, false))
                .at("fields"),
            json({0, 4}));

  Bytes unknown = test::PatternBytes(test::kImageSize);
  test::SetStarters(unknown, test::kShippedStarters);
  session_.Load("unknown.gbc", AsText(unknown));
  const json asked = json::parse(session_.Save(kPikachuFirst, true, false, false));
  EXPECT_FALSE(asked.at("ok").get<bool>());
  EXPECT_TRUE(asked.at("ask").get<std::string>().starts_with(
      "Tavirn did not find the starters in \"unknown.gbc\"."))
      << asked;
  EXPECT_FALSE(asked.contains("agree")) << asked;
  EXPECT_TRUE(json::parse(session_.Check(kPikachuFirst)).at("ok").get<bool>());
  EXPECT_TRUE(session_.Bytes().empty());
  const json agreed = SaveAndCommit(kPikachuFirst, false, false, true);
  EXPECT_TRUE(agreed.at("ok").get<bool>()) << agreed;
  ASSERT_EQ(session_.Bytes().size(), unknown.size());
  EXPECT_EQ(session_.Bytes()[0x1800F6], 0x19);

  // Where no givepoke stands at the Gold places, nothing is asked: the
  // image cannot be changed, agreed or not.
  session_.Load("plain.gbc", AsText(test::PatternBytes(test::kImageSize)));
  for (bool agreed : {false, true}) {
    const json refused = SaveAndCommit(kPikachuFirst, false, false, agreed);
    EXPECT_EQ(refused.at("message"),
              "Tavirn cannot find the starters in \"plain.gbc\", so it cannot change it. "
              "Nothing was saved.")
        << refused;
    EXPECT_TRUE(session_.Bytes().empty());
  }
}

}  // namespace
}  // namespace tavirn
