// Loading and saving on small synthetic images: what is read, exactly which
// bytes are written, and that every refusal leaves the file as it was.

#include "edit/starter_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "edit/field_check.h"
#include "edit/save_report.h"
#include "edit/starter_error.h"
#include "support/error_of.h"
#include "support/failing_sync.h"
#include "support/file_size_limit.h"
#include "support/saves.h"
#include "support/temp_image.h"
#include "support/unprivileged.h"

namespace tavirn {
namespace {

using test::Bytes;
using test::ReadFile;
using test::TempDir;
using test::WriteImage;

// Takes species and level in turn for slots 1, 2 and 3, as the texts a person would type, so a
// test can pass ones that do not parse.
StarterTexts Texts(const char* s1, const char* l1, const char* s2, const char* l2, const char* s3,
                   const char* l3) {
  return StarterTexts{{{{s1, l1}, {s2, l2}, {s3, l3}}}};
}

using test::ErrorOf;

class StarterFileTest : public ::testing::Test {
 protected:
  TempDir dir_;
  // Members are initialised in the order they are declared, so dir_ has to stay above path_, whose
  // initialiser uses it. gtest builds a new fixture for each test, so path_ names no file until
  // the test writes one.
  std::string path_ = dir_.File("gold.gbc");
};

TEST_F(StarterFileTest, LoadShowsTheBytesAsText) {
  // Species are shown in capital hexadecimal without a leading zero and levels in decimal: byte
  // 0x01 gives "1", while level byte 50 gives "50", not "32".
  WriteImage(path_, {{{0x01, 5}, {0x9B, 50}, {0xFF, 100}}});
  EXPECT_EQ(test::LoadStarters(path_), test::Holding(Texts("1", "5", "9B", "50", "FF", "100")));

  // The ends of both ranges. Loading does not judge the bytes, so a species of 0 is shown too.
  // 0x10 has to come out as "10", where decimal would give "16".
  WriteImage(path_, {{{0, 0}, {0xFF, 255}, {0x10, 1}}});
  EXPECT_EQ(test::LoadStarters(path_), test::Holding(Texts("0", "0", "FF", "255", "10", "1")));
}

TEST_F(StarterFileTest, LoadChangesNothing) {
  Bytes before = WriteImage(path_, test::kShippedStarters);
  test::LoadStarters(path_);
  test::LoadStarters(path_);
  EXPECT_EQ(ReadFile(path_), before);
}

TEST_F(StarterFileTest, SaveWritesExactlyTheEditedBytes) {
  Bytes before = WriteImage(path_, test::kShippedStarters);
  // The four bytes that change, then those of the checksum that do; slot 2
  // already holds its values.
  const std::size_t written = test::SaveStarters(path_, Texts("A0", "50", "9E", "5", "FD", "0"));
  Bytes expected = before;
  // A slot's level byte directly follows its species byte: slot 1 lies at 0x1800F6 and 0x1800F7,
  // slot 3 at 0x180174 and 0x180175.
  expected[0x1800F6] = 0xA0;
  expected[0x1800F7] = 50;
  // FD, the egg, can be given to a slot, and so can level 0.
  expected[0x180174] = 0xFD;
  expected[0x180175] = 0;
  // Has to come after the four edits, since the new checksum is worked out from the difference
  // between the two images.
  expected = test::WithChecksumMoved(before, expected);
  EXPECT_EQ(ReadFile(path_), expected);
  // The count returned is of bytes whose value differs, checksum included, not of the fields
  // passed in.
  EXPECT_EQ(written, test::ChangedOffsets(before, expected).size());
  // Four starter bytes and at least one of the checksum. The edits add 5, 45 and 101 and take away
  // 5, so the sum of the bytes moves by 146, which is no multiple of 256: its low byte must
  // change.
  EXPECT_GE(written, 5u);
}

// Species FF names no creature, yet it passes here because the slot already holds it. Levels 0 and
// 255 check that both ends of the range survive the trip through text and back.
TEST_F(StarterFileTest, LoadThenSaveWithoutEditsChangesNothing) {
  Bytes before = WriteImage(path_, {{{0x01, 0}, {0x9B, 255}, {0xFF, 100}}});
  // A time long past, so that any write would show.
  const struct timespec old_times[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path_.c_str(), old_times, 0), 0);
  EXPECT_EQ(test::SaveStarters(path_, test::LoadStarters(path_)), 0u);
  EXPECT_EQ(ReadFile(path_), before);
  struct stat info {};
  ASSERT_EQ(::stat(path_.c_str(), &info), 0);
  // Only the modification time is compared, since merely reading a file may move its access time.
  EXPECT_EQ(info.st_mtim.tv_sec, 1000000000);
  EXPECT_EQ(SavedMessage("gold.gbc", 0),
            "\"gold.gbc\" already holds these values, so nothing was written.");
  EXPECT_EQ(SavedMessage("gold.gbc", 1), "Saved! 1 byte written.");
}

TEST_F(StarterFileTest, SaveKeepsTheFilesIdentityAndLength) {
  // A larger image, a hard link and unusual permissions all survive a save,
  // which patches in place instead of writing a new file.
  Bytes bytes = test::GoldImageBytes(test::kShippedStarters);
  test::WriteFile(path_, bytes);
  ASSERT_EQ(::chmod(path_.c_str(), 0640), 0);
  // A save that wrote a new file and renamed it over path_ would leave this link on the old inode,
  // with the old bytes and a link count of 1.
  std::string link = dir_.File("link.gbc");
  ASSERT_EQ(::link(path_.c_str(), link.c_str()), 0);
  struct stat before {};
  ASSERT_EQ(::stat(path_.c_str(), &before), 0);

  test::SaveStarters(path_, Texts("1", "2", "3", "4", "5", "6"));

  struct stat after {};
  ASSERT_EQ(::stat(path_.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_nlink, 2u);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_size, static_cast<off_t>(bytes.size()));
  Bytes expected = bytes;
  test::SetStarters(expected, {{{1, 2}, {3, 4}, {5, 6}}});
  // Read through the link, not path_, to show that both names still lead to the one patched file.
  EXPECT_EQ(ReadFile(link), test::WithChecksumMoved(bytes, expected));
}

TEST_F(StarterFileTest, BadTextsAreAllNamedAndNothingIsWritten) {
  Bytes before = WriteImage(path_, test::kShippedStarters);
  try {
    test::SaveStarters(path_, Texts("9b", "5", "0", "300", "FD", ""));
    // FAIL() records the failure and returns from the test, so it cannot be mistaken for the
    // refusal caught below.
    FAIL() << "save accepted bad texts";
  } catch (const FieldsRefused& e) {
    EXPECT_EQ(std::string(e.what()),
              "Pokémon #1 species \"9b\": type a hexadecimal number from 1 to FF in capital "
              "letters, such as 9B\n"
              "Pokémon #2 species \"0\": type a hexadecimal number from 1 to FF in capital "
              "letters, such as 9B\n"
              "Pokémon #2 level \"300\": type a whole number from 0 to 255\n"
              "Pokémon #3 level is empty: type a whole number from 0 to 255");
    // Slot by slot, species before level, with slots counted from 0 where the message counts from
    // 1: {1, kLevel} is "Pokémon #2 level". The good texts, "5" and "FD", are not listed.
    std::vector<FieldRef> expected = {{0, FieldKind::kSpecies},
                                      {1, FieldKind::kSpecies},
                                      {1, FieldKind::kLevel},
                                      {2, FieldKind::kLevel}};
    EXPECT_EQ(e.fields(), expected);
  }
  EXPECT_EQ(ReadFile(path_), before);
}

TEST_F(StarterFileTest, ASpeciesByteZeroLoadsButMustBeChangedBeforeSaving) {
  Bytes before = WriteImage(path_, {{{0x9B, 5}, {0, 5}, {0x98, 5}}});
  StarterTexts texts = test::LoadStarters(path_);
  EXPECT_EQ(texts.slots[1].species, "0");
  std::string message = ErrorOf([&] { test::SaveStarters(path_, texts); });
  // rfind with position 0 can match only at the very start, so this asks that the message begin
  // with slot 2's species. Unlike FF, a 0 is refused even when the slot already holds it.
  EXPECT_EQ(message.rfind("Pokémon #2 species \"0\"", 0), 0u) << message;
  EXPECT_EQ(ReadFile(path_), before);
}

TEST_F(StarterFileTest, TooShortFileIsNeitherReadNorLengthened) {
  // Every text is acceptable, so a refusal can only be about the file.
  StarterTexts good = Texts("1", "1", "1", "1", "1", "1");
  // An empty file, one of 32 KiB, and one a single byte short of the minimum, which would catch a
  // comparison that is off by one.
  for (std::uint64_t size : {std::uint64_t{0}, std::uint64_t{0x8000}, kMinImageSize - 1}) {
    Bytes bytes = test::PatternBytes(size);
    test::WriteFile(path_, bytes);
    std::string needed = std::to_string(kMinImageSize);
    std::string load = ErrorOf([&] { test::LoadStarters(path_); });
    EXPECT_NE(load.find("is " + std::to_string(size) + " bytes long"), std::string::npos) << load;
    EXPECT_NE(load.find(needed), std::string::npos) << load;
    // No scripts in it, and too short to hold the slot table's places:
    // every save is refused for the length.
    std::string save = ErrorOf([&] { test::SaveStarters(path_, good); });
    EXPECT_NE(save.find(needed), std::string::npos) << save;
    // write_when_not_found does not lift the length check; without that check a write past the end
    // would lengthen the file.
    std::string forced =
        ErrorOf([&] { test::SaveStarters(path_, good, {.write_when_not_found = true}); });
    EXPECT_NE(forced.find(needed), std::string::npos) << forced;
    EXPECT_EQ(ReadFile(path_), bytes) << "size " << size;
  }
}

TEST_F(StarterFileTest, PathsThatAreNotImagesAreRefusedWithTheReason) {
  struct Case {
    std::string path;
    const char* reason;
  } cases[] = {
      {dir_.File("missing.gbc"), "No such file or directory"},
      {dir_.path(), "Is a directory"},
      {dir_.File("missing/gold.gbc"), "No such file or directory"},
  };
  StarterTexts good = Texts("1", "1", "1", "1", "1", "1");
  for (const Case& c : cases) {
    std::string load = ErrorOf([&] { test::LoadStarters(c.path); });
    std::string save = ErrorOf([&] { test::SaveStarters(c.path, good); });
    for (const std::string& message : {load, save}) {
      EXPECT_NE(message.find("\"" + c.path + "\""), std::string::npos) << message;
      EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
  }
  // Opening for a save must not create the file, or a mistyped path would leave a stray one
  // behind.
  EXPECT_FALSE(std::filesystem::exists(dir_.File("missing.gbc"))) << "save created a file";
}

TEST_F(StarterFileTest, NamedPipeIsRefusedWithoutHanging) {
  std::string fifo = dir_.File("pipe.gbc");
  // Nothing opens the other end of the pipe, and a plain open for reading would wait for a writer,
  // so a mistake here shows as a test that never ends.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_NE(ErrorOf([&] { test::LoadStarters(fifo); }).find("not a regular file"),
            std::string::npos);
}

TEST_F(StarterFileTest, AWriteThatFailsPartwaySaysTheFileChanged) {
  // A file size limit between slot 1 and slot 2 lets the first write through
  // and makes the second fail, as a failing disk would.
  Bytes before = WriteImage(path_, test::kShippedStarters);
  std::string message = ErrorOf([&] {
    // Set only after WriteImage, whose image reaches past 0x180100, and kept inside the lambda so
    // that it covers the save alone.
    test::FileSizeLimit limit(0x180100);
    test::SaveStarters(path_, Texts("1", "2", "3", "4", "5", "6"));
  });

  EXPECT_NE(message.find("Could not write to \"" + path_ + "\": File too large"), std::string::npos)
      << message;
  EXPECT_NE(message.find("stopped partway, after 1 byte,"), std::string::npos) << message;
  // A failed save is not rolled back: the byte already written stays, and the checksum is still
  // the old one.
  before[0x1800F6] = 1;
  EXPECT_EQ(ReadFile(path_), before);
}

TEST_F(StarterFileTest, ASyncThatFailsAfterEveryWriteSaysTheBytesWereWritten) {
  // The disk took every byte but could not confirm them: that is what the
  // person is told, not that the save stopped partway.
  Bytes before = WriteImage(path_, test::kShippedStarters);
  const std::string message = test::RunWithFailingSync([&] {
    return ErrorOf([&] { test::SaveStarters(path_, Texts("1", "2", "3", "4", "5", "6")); });
  });
  EXPECT_TRUE(message.starts_with("The new values were written to \"" + path_ +
                                  "\", but the system did not confirm that they reached the "
                                  "disk: Input/output error."))
      << message;
  EXPECT_EQ(message.find("partway"), std::string::npos) << message;
  const Bytes after = ReadFile(path_);
  EXPECT_NE(after, before);
  // The new values stay in the file although the save reported an error.
  EXPECT_EQ(after[0x1800F6], 1);
}

TEST_F(StarterFileTest, ReadOnlyImageLoadsButIsNotSaved) {
  Bytes before = WriteImage(path_, test::kShippedStarters);
  ASSERT_EQ(::chmod(path_.c_str(), 0444), 0);
  // Another user needs search permission on the directory to reach the file; without it the load
  // would fail too.
  ASSERT_EQ(::chmod(dir_.path().c_str(), 0755), 0);
  // As a user the permissions apply to, which root is not.
  const std::string outcome = test::RunUnprivileged([&] {
    // Each way out returns its own string, checked after the call. "load" or "saved" lacks the
    // text looked for below, so either fails the test and is printed as the outcome.
    if (test::LoadStarters(path_) != test::Holding(Texts("9B", "5", "9E", "5", "98", "5"))) {
      return std::string("load");
    }
    try {
      test::SaveStarters(path_, Texts("1", "1", "1", "1", "1", "1"));
    } catch (const Refusal& e) {
      return std::string(e.what());
    }
    return std::string("saved");
  });
  EXPECT_NE(outcome.find("Could not open \"" + path_ + "\" for saving: Permission denied"),
            std::string::npos)
      << outcome;
  EXPECT_NE(outcome.find("Make the file writable"), std::string::npos) << outcome;
  EXPECT_EQ(ReadFile(path_), before);
}

}  // namespace
}  // namespace tavirn
