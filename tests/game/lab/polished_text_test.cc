// Polished Crystal's texts, from the codes its releases use: the tree read
// into those codes, the releases' questions decoded into Crystal's letters
// and written back to the very bytes, and trees and texts that are not.

#include "game/lab/polished_text.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/polished_texts.h"

namespace tavirn {
namespace {

using test::Bytes;

// Builds the codec that a release's texts are read with, from the one tree the tests share.
// ReadPolishedText takes it with the bytes and gives a LabText, which ShownText turns into a line
// and LabTextBytes into bytes again, neither being handed the codec. The tests lean on that round
// trip: what is read has to come back as the same bytes, or as the same words once padded. The
// refusals damage the tree first, then give a sound codec texts it must not take.
std::shared_ptr<const PolishedCodec> Codec(PolishedRelease release) {
  const std::optional<PolishedCodec> codec = PolishedCodecOf(test::PolishedTreeBytes(), release);
  EXPECT_TRUE(codec);
  return std::make_shared<const PolishedCodec>(*codec);
}

TEST(PolishedText, TheReleasesQuestionsReadAndWriteBackByteForByte) {
  struct Case {
    PolishedRelease release;
    // Whole lengths in bytes, in the order of the questions, without the two bytes the test adds
    // behind each.
    std::array<std::size_t, 3> sizes;  // As the releases hold them.
  } cases[] = {{PolishedRelease::kEnglish, {29, 27, 29}},
               {PolishedRelease::kSpanish, {32, 29, 31}},
               {PolishedRelease::kGerman, {39, 41, 50}}};
  for (const Case& c : cases) {
    const auto codec = Codec(c.release);
    for (std::size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(test::PolishedQuestionTexts(c.release)[i]);
      Bytes bytes = test::PolishedText(test::PolishedQuestionTexts(c.release)[i], c.release);
      EXPECT_EQ(bytes.size(), c.sizes[i]);
      // The reader has to stop at the text's own end: given 31 bytes for the first English
      // question, it still reports a size of 29.
      bytes.insert(bytes.end(), {0x8D, 0x8E});  // What follows it.
      const std::optional<LabText> text = ReadPolishedText(bytes, codec);
      ASSERT_TRUE(text);
      EXPECT_EQ(text->size, c.sizes[i]);
      // One letter stands as it is before the compressed stream: the Pikachu bytes below open with
      // 84, an E, and then 5D starts the stream.
      EXPECT_EQ(text->plain, 1u);
      EXPECT_EQ(LabTextBytes(*text), Bytes(bytes.begin(), bytes.end() - 2));
    }
  }
  const auto english = Codec(PolishedRelease::kEnglish);
  const std::optional<LabText> first =
      ReadPolishedText(test::PolishedText(test::PolishedQuestionTexts(PolishedRelease::kEnglish)[0],
                                          PolishedRelease::kEnglish),
                       english);
  ASSERT_TRUE(first);
  EXPECT_EQ(ShownText(*first), "Elm: You'll take Cyndaquil, the fire POKémon?");
  // The release's own bytes of the question about Pikachu.
  const Bytes pikachu = test::HexBytes(
      "84 5D 8E 65 D6 69 93 C3 51 74 99 42 CB 9D CA 96 E0 EA 5D 60 5C 11 16 D7 3B 6B 50 D5 B0");
  const std::optional<LabText> read = ReadPolishedText(pikachu, english);
  ASSERT_TRUE(read);
  EXPECT_EQ(ShownText(*read), "Elm: You'll take Pikachu, the electric POKémon?");
  // These bytes were not made by test::PolishedText, so reader and writer are held to the release
  // here and not just to the test's own encoder.
  EXPECT_EQ(LabTextBytes(*read), pikachu);
}

TEST(PolishedText, PaddingShowsNothingAndReadsBack) {
  const auto codec = Codec(PolishedRelease::kEnglish);
  const std::optional<LabText> text = ReadPolishedText(
      test::PolishedText("Elm: Do you want/Mew?", PolishedRelease::kEnglish), codec);
  ASSERT_TRUE(text);
  const std::size_t plain = LabTextBytes(*text)->size();
  for (std::size_t padding = 0; padding < 12; ++padding) {
    SCOPED_TRACE(padding);
    const std::optional<Bytes> padded = LabTextBytes(*text, padding);
    ASSERT_TRUE(padded);
    // Padding is counted in whole bytes and has to be met exactly, from 0, which must match the
    // unpadded length, up to 11.
    EXPECT_EQ(padded->size(), plain + padding);
    const std::optional<LabText> back = ReadPolishedText(*padded, codec);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->words, text->words);
    // The padding belongs to the text when read back: its size grows while its words stay the
    // same.
    EXPECT_EQ(back->size, padded->size());
  }
}

TEST(PolishedText, TreesAndTextsThatAreNotAreRefused) {
  Bytes tree = test::PolishedTreeBytes();
  EXPECT_FALSE(PolishedCodecOf(Bytes(tree.begin(), tree.end() - 1), PolishedRelease::kEnglish));
  Bytes looping = tree;
  looping[1] = 0x00;  // A node that leads back to the root.
  EXPECT_FALSE(PolishedCodecOf(looping, PolishedRelease::kEnglish));
  Bytes twice = tree;
  for (std::size_t i = 0; i < twice.size(); ++i) {
    // Two paths through the tree would now end in the same letter, so a letter no longer has one
    // code to be written with.
    if (twice[i] >= 0x7F) twice[i] = 0x80;  // Every leaf the same letter.
  }
  EXPECT_FALSE(PolishedCodecOf(twice, PolishedRelease::kEnglish));

  const auto codec = Codec(PolishedRelease::kEnglish);
  struct Case {
    const char* name;
    // The codec is sound here, so each refusal comes from the text. The stream cut short is the
    // first three bytes of the Pikachu question, which reads when whole.
    const char* bytes;
  } cases[] = {
      {"a name from memory", "84 ab 4f 52"},       {"a letter group", "84 17 52"},
      {"a command that prints", "84 01 00 c0 52"}, {"no end", "84 ab ac"},
      {"a stream cut short", "84 5d 8e"},          {"empty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(ReadPolishedText(test::HexBytes(c.bytes), codec));
  }
}

}  // namespace
}  // namespace tavirn
