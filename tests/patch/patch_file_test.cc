// Saving as a patch: the patch makes exactly what a save makes, the image is
// never changed, every refusal writes no file, and a patch appears only
// whole.

#include "patch/patch_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "edit/image_summary.h"
#include "edit/save_report.h"
#include "edit/starter_file.h"
#include "game/facts/engine.h"
#include "support/error_of.h"
#include "support/file_size_limit.h"
#include "support/patch_apply.h"
#include "support/polished_image.h"
#include "support/rival_image.h"
#include "support/saves.h"
#include "support/temp_image.h"
#include "words/catalog.h"

namespace tavirn {
namespace {

using test::Bytes;
using test::ErrorOf;

// Holds SaveStarterPatch to the results of the ordinary save. A test writes an image into a
// temporary folder, gets the starters' places from InspectImage, and hands path, texts, places and
// options to SaveStarterPatch. To compare, the patch is applied in memory to the original bytes
// and set against the file SaveStarters leaves; the patch has to be made first, because that save
// edits the image file itself. For refusals, ErrorOf turns the failure into its message, and the
// tests then look at the disk for changes or leftovers.
const StarterTexts kEdited{{{{"19", "60"}, {"1", "10"}, {"FD", "100"}}}};

class PatchFileTest : public ::testing::Test {
 protected:
  // The names in the folder, so a test can tell that nothing was left behind.
  std::vector<std::string> FolderContents() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
      names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives names in no fixed order, so they are sorted to compare equal
    // between two calls and with the written-out lists.
    std::sort(names.begin(), names.end());
    return names;
  }

  // Must stay declared before image_, whose initializer calls dir_.File; members are initialized
  // in declaration order. Only the path is made here, and each test writes the image itself.
  test::TempDir dir_;
  std::string image_ = dir_.File("image.gbc");
};

TEST_F(PatchFileTest, EachKindMakesWhatASaveMakes) {
  Bytes searched = test::PatternBytes(test::kImageSize);
  test::SetHeader(searched, "PM_CRYSTAL", "BYTD");
  test::PutLab(searched, Engine::kCrystal, 0x1A0000, test::kShippedStarters);
  struct Case {
    const char* name;
    Bytes image;
    SaveOptions options;
  } cases[] = {
      {"English", test::GoldImageBytes(test::kShippedStarters), {}},
      {"searched, lab", searched, {.update_lab = true}},
  };
  for (const Case& c : cases) {
    for (const char* patch_name : {"starters.bps", "starters.ips"}) {
      SCOPED_TRACE(std::string(c.name) + " " + patch_name);
      std::string patch = dir_.File(patch_name);
      // Written afresh for each format, since the save at the end of the previous round has
      // already edited the file.
      test::WriteFile(image_, c.image);
      SaveStarterPatch(image_, kEdited, InspectImage(image_).places, c.options, patch);
      EXPECT_EQ(test::ReadFile(image_), c.image) << "the image was changed";

      test::SaveStarters(image_, kEdited, c.options);
      Bytes saved = test::ReadFile(image_);
      // Index 9 is the first letter after "starters.", so 'b' picks BPS and 'i' IPS; a file name
      // of another length would need another index.
      auto apply = patch_name[9] == 'b' ? test::ApplyBps : test::ApplyIps;
      // The patch is applied to c.image and not to the file, which holds the saved values by now.
      EXPECT_EQ(apply(c.image, test::ReadFile(patch)), saved);
    }
  }
}

TEST_F(PatchFileTest, RefusalsWriteNoFile) {
  Bytes gold = test::GoldImageBytes(test::kShippedStarters);
  Bytes not_found = test::PatternBytes(test::kImageSize);
  test::SetStarters(not_found, test::kShippedStarters);
  // One byte more than 16 MiB, 16,777,217 in all: an IPS record has a three-byte offset, which
  // reaches 0xFFFFFF at most.
  Bytes big = test::PatternBytes((16 << 20) + 1);
  test::PutLab(big, Engine::kGoldSilver, test::kGoldSilverScripts[0], test::kShippedStarters);
  // Only the lower-case "9b" is at fault here; the same texts with "9B" are accepted further down.
  const StarterTexts bad{{{{"9b", "5"}, {"9E", "5"}, {"98", "5"}}}};
  std::filesystem::create_directory(dir_.File("folder.bps"));

  struct Case {
    const char* name;
    Bytes image;
    StarterTexts texts;
    std::string patch;
    const char* message;
  } cases[] = {
      {"bad text", gold, bad, "out.bps", "Pokémon #1 species \"9b\""},
      {"not found", not_found, kEdited, "out.bps", "did not find the starters"},
      {"IPS past 16 MiB", big, kEdited, "out.ips", "cannot reach past the first 16 MiB"},
      {"unknown format", gold, kEdited, "out.ups", "name the patch"},
      {"the image itself", gold, kEdited, "image.gbc", "is the image itself"},
      {"a link to the image", gold, kEdited, "link.bps", "is the image itself"},
      {"a folder", gold, kEdited, "folder.bps", "Is a directory"},
      {"no such folder", gold, kEdited, "missing/out.bps", "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteFile(image_, c.image);
    // link() fails when the new name exists, so the link of the previous round goes first; in the
    // first round there is none, and remove just returns false. A hard link shares the image's
    // inode under another name, so comparing path strings would not reveal it.
    std::filesystem::remove(dir_.File("link.bps"));
    ASSERT_EQ(::link(image_.c_str(), dir_.File("link.bps").c_str()), 0);
    // Called outside ErrorOf, so the refusal has to come from SaveStarterPatch: an image without
    // findable starters must still get through InspectImage without an exception.
    StarterPlaces places = InspectImage(image_).places;
    // Taken after the link is made, so that any difference afterwards comes from the refused call,
    // a leftover temporary file included.
    std::vector<std::string> before = FolderContents();
    std::string message =
        ErrorOf([&] { SaveStarterPatch(image_, c.texts, places, {}, dir_.File(c.patch)); });
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    EXPECT_EQ(FolderContents(), before);
    EXPECT_EQ(test::ReadFile(image_), c.image);
  }
  // The same refusals in the reader's language.
  test::WriteFile(image_, gold);
  const StarterPlaces places = InspectImage(image_).places;
  const struct {
    const char* patch;
    const char* message;
  } french[] = {
      {"out.ups", "Tavirn écrit des patchs BPS et IPS\u00a0: donne au patch"},
      {"image.gbc", "est la ROM elle-même. Choisis un autre fichier"},
      {"missing/out.bps", "Impossible d'écrire"},
  };
  SetLanguage({"fr"});
  for (const auto& c : french) {
    const std::string message =
        ErrorOf([&] { SaveStarterPatch(image_, kEdited, places, {}, dir_.File(c.patch)); });
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
  }
  // The language outlives the call that sets it, and later tests look for English messages. The
  // loop uses EXPECT, which carries on after a mismatch, so this reset is still reached.
  SetLanguage({});
}

TEST_F(PatchFileTest, AFileChangedSinceTheLoadGetsNoPatch) {
  test::WriteFile(image_, test::GoldImageBytes(test::kShippedStarters));
  StarterPlaces places = InspectImage(image_).places;
  // The places now describe a Gold image while the path holds a Crystal one.
  test::WriteFile(image_, test::CrystalImageBytes(test::kShippedStarters));
  std::string message =
      ErrorOf([&] { SaveStarterPatch(image_, kEdited, places, {}, dir_.File("out.bps")); });
  EXPECT_NE(message.find("Load the image again"), std::string::npos) << message;
  EXPECT_FALSE(std::filesystem::exists(dir_.File("out.bps")));
}

TEST_F(PatchFileTest, AnOldPatchIsReplacedWholeOrNotAtAll) {
  test::WriteFile(image_, test::GoldImageBytes(test::kShippedStarters));
  StarterPlaces places = InspectImage(image_).places;
  std::string patch = dir_.File("out.ips");
  test::WriteFile(patch, Bytes(100, 0x55));

  // A file size limit below the patch's size makes its write fail.
  std::string message = ErrorOf([&] {
    // An IPS patch of a single changed byte already takes 14 bytes: 5 for PATCH, 5 for offset and
    // length, the byte, and 3 for EOF. The limit lives only inside this lambda, so the later save
    // is free of it.
    test::FileSizeLimit limit(10);
    SaveStarterPatch(image_, kEdited, places, {}, patch);
  });
  EXPECT_NE(message.find("Could not write \"" + patch + "\": File too large"), std::string::npos)
      << message;
  EXPECT_EQ(test::ReadFile(patch), Bytes(100, 0x55));
  EXPECT_EQ(FolderContents(), (std::vector<std::string>{"image.gbc", "out.ips"}));

  SaveStarterPatch(image_, kEdited, places, {}, patch);
  EXPECT_TRUE(test::ApplyIps(test::ReadFile(image_), test::ReadFile(patch)).has_value());
}

TEST_F(PatchFileTest, APatchIsCreatedAsAnyNewFileIs) {
  // Its mode is what the umask leaves of 0666, as for a file any program
  // creates, without the umask being changed to find it out.
  test::WriteFile(image_, test::GoldImageBytes(test::kShippedStarters));
  const StarterPlaces places = InspectImage(image_).places;
  for (mode_t mask : {mode_t{022}, mode_t{077}, mode_t{002}}) {
    SCOPED_TRACE(mask);
    // umask() can only be read by setting it. This call keeps the old mask, and the one after the
    // save puts it back and returns the mask the save left in force.
    const mode_t saved = ::umask(mask);
    const std::string patch = dir_.File("mode.bps");
    SaveStarterPatch(image_, kEdited, places, {}, patch);
    EXPECT_EQ(::umask(saved), mask);  // Still as the test set it.
    struct stat info {};
    ASSERT_EQ(::stat(patch.c_str(), &info), 0);
    // Mask 022 gives 0644, 077 gives 0600 and 002 gives 0664; the & 0777 drops the file type bits
    // from st_mode.
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
    // Each mask must meet a newly created file, not the replacement of an old one.
    std::filesystem::remove(patch);
  }
}

TEST_F(PatchFileTest, NoPatchIsWrittenWhenTheImageHoldsTheValues) {
  test::WriteFile(image_, test::GoldImageBytes(test::kShippedStarters));
  const StarterPlaces places = InspectImage(image_).places;
  // The values the image already has, so even with the lab included there is nothing to change and
  // the call returns 0.
  const StarterTexts same{{{{"9B", "5"}, {"9E", "5"}, {"98", "5"}}}};
  EXPECT_EQ(SaveStarterPatch(image_, same, places, {.update_lab = true}, dir_.File("none.bps")),
            0u);
  EXPECT_EQ(FolderContents(), (std::vector<std::string>{"image.gbc"}));
  EXPECT_EQ(NoPatchNeeded("image.gbc"),
            "\"image.gbc\" already holds these values, so no patch was written.");
}

// Each kind of change, in each engine: the patch makes what the save makes,
// in both formats, and the image stays as it was; a held item the game
// would mishandle is refused in the save's words, and no patch appears.
TEST(StarterPatch, CarriesWhatTheSaveWrites) {
  test::TempDir dir;
  const std::string path = dir.File("image.gbc");
  Bytes rival = test::GoldImageBytes(test::kShippedStarters);
  test::SetRivalTables(rival, test::kGoldSilverRival);
  struct Case {
    const char* name;
    Bytes image;
    StarterTexts texts;
    SaveOptions options;
  } cases[] = {
      {"held items",
       test::GoldImageBytes(test::kShippedStarters),
       {{{{"9B", "5", "92"}, {"9E", "5", "BF"}, {"98", "5", "AD"}}}},
       {}},
      {"the rival", rival, {{{{"9B", "5"}, {"9E", "5"}, {"2B", "5"}}}}, {.update_rival = true}},
      {"Polished Crystal's lab",
       test::PolishedImageBytes(test::kShippedStarters),
       {{{{"101", "9"}, {"9E", "5"}, {"19", "5"}}}},
       {.update_lab = true}},
  };
  for (const Case& c : cases) {
    for (const char* patch_name : {"change.bps", "change.ips"}) {
      SCOPED_TRACE(std::string(c.name) + " " + patch_name);
      test::WriteFile(path, c.image);
      // Both the patch and the save below use these places, read while the file still holds the
      // original bytes.
      const StarterPlaces places = InspectImage(path).places;
      const std::string patch = dir.File(patch_name);
      SaveStarterPatch(path, c.texts, places, c.options, patch);
      EXPECT_EQ(test::ReadFile(path), c.image);
      const std::optional<Bytes> patched = std::string(patch_name).ends_with(".bps")
                                               ? test::ApplyBps(c.image, test::ReadFile(patch))
                                               : test::ApplyIps(c.image, test::ReadFile(patch));
      ASSERT_TRUE(patched);
      test::SaveStarters(path, c.texts, places, c.options);
      EXPECT_EQ(*patched, test::ReadFile(path));
    }
  }
  for (const char* item : {"7", "F3", "B5", "FF", "100"}) {
    SCOPED_TRACE(item);
    const Bytes image = test::GoldImageBytes(test::kShippedStarters);
    test::WriteFile(path, image);
    // AD is accepted as a held item in the first case above, so the middle starter's item is what
    // gets refused.
    const StarterTexts texts{{{{"9B", "5", "AD"}, {"9E", "5", item}, {"98", "5", "AD"}}}};
    const std::string patch = dir.File("refused.bps");
    // Here the save may come first: being refused, it leaves the file as it was for the patch
    // attempt. The byte comparison below covers both calls.
    const std::string saved =
        ErrorOf([&] { test::SaveStarters(path, texts, InspectImage(path).places); });
    EXPECT_EQ(ErrorOf([&] { SaveStarterPatch(path, texts, InspectImage(path).places, {}, patch); }),
              saved);
    EXPECT_EQ(test::ReadFile(path), image);
    EXPECT_FALSE(std::filesystem::exists(patch));
  }
}

}  // namespace
}  // namespace tavirn
