/*
 * Converts between Polished Crystal's texts, whose letters are partly plain bytes and partly a
 * stream of variable-length bit codes, and the Crystal letters a LabText holds. PolishedCodecOf
 * walks the code tree once, checking it and noting each letter's code; Decode then follows the
 * tree itself, while Encode uses the noted codes. ReadPolishedText turns bytes into words through
 * Decode and AddLatin, and PolishedTextBytes goes back through HackLetters and Encode. The codec
 * is kept in the text that was read, because writing it again needs the same tree and release.
 */
#include "game/lab/polished_text.h"

#include <algorithm>
#include <utility>

#include "game/lab/text_layout.h"

namespace tavirn {

namespace {

constexpr std::size_t kNodes = kPolishedTreeBytes / 2;
// A tree byte below 7F is the number of another node, 7F to EB is a leaf standing for itself, EC
// to FB is a shifted leaf, and anything higher is refused.
constexpr std::uint8_t kFirstLeaf = 0x7F, kLastLeaf = 0xEB, kLastSpecialLeaf = 0xFB;
constexpr std::uint8_t kSpecialShift = 0x9F;  // EC-FB stand for 4D-5C.
// Bounds the walk down the tree and keeps each code within the 32 bits it is gathered in.
constexpr std::size_t kMostCodeBits = 24;

// These are the hack's codes, and some mean something else in Crystal's: 57 is a line break here
// but ends a text there, and 54 is a prompt here but POKé there. A byte must therefore be
// converted exactly once.
constexpr std::uint8_t kStream = 0x5D, kHackDone = 0x52, kHackStringEnd = 0x53, kPrompt = 0x54,
                       kHackStart = 0x00, kFirstLetter = 0x0A, kLastGroup = 0x4C, kPoke = 0x4D,
                       kPokemon = 0x4E, kLine = 0x57, kCont = 0x58, kPara = 0x59;

// Where the releases keep the tree: English, Spanish, German.
constexpr std::array<std::pair<std::uint64_t, PolishedRelease>, 3> kTrees{{
    {0x3D6B, PolishedRelease::kEnglish},
    {0x3CDA, PolishedRelease::kSpanish},
    {0x3C6E, PolishedRelease::kGerman},
}};

using Pair = std::pair<std::uint8_t, std::uint8_t>;  // The hack's byte, Crystal's.

// Every release's letters, then each one's own.
constexpr Pair kShared[] = {
    {0x7F, 0x7F},       {0x9A, 0x9A},       {0x9B, 0x9B},      {0x9C, 0xE8}, {0x9D, 0xF4},
    {0x9E, 0xE6},       {0x9F, 0xE7},       {0xBC, 0xE3},      {0xBD, 0x9C}, {0xBE, 0xEF},
    {0xBF, 0xF5},       {0xC0, 0xE0},       {0xC8, 0xEA},      {0xD8, 0xE9}, {kLine, kTextLine},
    {kCont, kTextCont}, {kPara, kTextPara}, {kPoke, kTextMon},
};
// The same byte differs by release: C5 is D4 in English, D5 in Spanish and DC in German. The
// tables are searched in both directions, so neither column may repeat a value, nor one in the
// shared table.
constexpr Pair kEnglish[] = {{0xC1, 0xD0}, {0xC2, 0xD1}, {0xC3, 0xD2}, {0xC4, 0xD3},
                             {0xC5, 0xD4}, {0xC6, 0xD5}, {0xC7, 0xD6}};
constexpr Pair kSpanish[] = {{0xC1, 0xD8}, {0xC2, 0xC5}, {0xC3, 0xD2}, {0xC4, 0xCA},
                             {0xC5, 0xD5}, {0xC6, 0xCE}, {0xC9, 0xC7}, {0xCA, 0xCF},
                             {0xCC, 0xD1}, {0xCD, 0xD4}, {0xCE, 0xE4}, {0xCF, 0xE5}};
constexpr Pair kGerman[] = {{0xC5, 0xDC}, {0xC7, 0xC1}, {0xC9, 0xC3}, {0xCA, 0xC4},
                            {0xCC, 0xC5}, {0xCD, 0xBE}, {0xCE, 0xC0}, {0xCF, 0xC2}};

std::span<const Pair> OwnPairs(PolishedRelease release) {
  if (release == PolishedRelease::kSpanish) return kSpanish;
  if (release == PolishedRelease::kGerman) return kGerman;
  return kEnglish;
}

std::optional<std::uint8_t> LatinOf(std::uint8_t byte, PolishedRelease release) {
  if ((byte >= 0x80 && byte <= 0x99) || (byte >= 0xA0 && byte <= 0xB9)) return byte;
  // E0 to E9 become F6 to FF.
  if (byte >= 0xE0 && byte <= 0xE9) return static_cast<std::uint8_t>(byte + 0x16);
  for (const Pair& pair : kShared) {
    if (pair.first == byte) return pair.second;
  }
  for (const Pair& pair : OwnPairs(release)) {
    if (pair.first == byte) return pair.second;
  }
  return std::nullopt;
}

// The inverse of LatinOf, and not interchangeable with it: the hack's 9C is Crystal's E8, while
// Crystal's 9C is the hack's BD.
std::optional<std::uint8_t> PolishedOf(std::uint8_t byte, PolishedRelease release) {
  if ((byte >= 0x80 && byte <= 0x99) || (byte >= 0xA0 && byte <= 0xB9)) return byte;
  if (byte >= 0xF6) return static_cast<std::uint8_t>(byte - 0x16);
  for (const Pair& pair : kShared) {
    if (pair.second == byte) return pair.first;
  }
  for (const Pair& pair : OwnPairs(release)) {
    if (pair.second == byte) return pair.first;
  }
  return std::nullopt;
}

// Adds `letter` of the hack to `words` as Crystal's; false where it has
// none.
bool AddLatin(std::uint8_t letter, PolishedRelease release, std::vector<std::uint8_t>& words) {
  if (letter == kPokemon) {
    // "#mon": POKé and the letters m o n, as the box shows them.
    words.insert(words.end(), {kTextMon, 0xAC, 0xAE, 0xAD});
    return true;
  }
  const std::optional<std::uint8_t> latin = LatinOf(letter, release);
  if (!latin) return false;
  words.push_back(*latin);
  return true;
}

// Reads bits first bit first from bit 7 of `bytes[0]` on.
class BitReader {
 public:
  explicit BitReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::optional<bool> Next() {
    // No value means the bytes have run out, which differs from a bit that is 0.
    if (bit_ / 8 >= bytes_.size()) return std::nullopt;
    const bool one = (bytes_[bit_ / 8] >> (7 - bit_ % 8)) & 1;
    ++bit_;
    return one;
  }
  // The bytes begun so far.
  std::size_t BytesUsed() const { return (bit_ + 7) / 8; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t bit_ = 0;
};

class BitWriter {
 public:
  void Add(std::uint32_t code, std::uint8_t length) {
    // Writes the code's highest bit first, the order BitReader reads in: the code 101 of length 3
    // makes an empty writer's first byte A0. Bits left over in the last byte stay 0.
    for (std::uint8_t i = length; i-- > 0;) {
      if (bits_ % 8 == 0) bytes_.push_back(0);
      if ((code >> i) & 1) bytes_.back() |= static_cast<std::uint8_t>(0x80 >> (bits_ % 8));
      ++bits_;
    }
  }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t bits_ = 0;
};

std::optional<std::uint8_t> Decode(const PolishedCodec& codec, BitReader& bits) {
  std::size_t node = 0;
  for (std::size_t depth = 0; depth < kMostCodeBits; ++depth) {
    const std::optional<bool> bit = bits.Next();
    if (!bit) return std::nullopt;
    // Each node is two bytes, the first followed on a 0 bit and the second on a 1 bit.
    const std::uint8_t value = codec.tree[2 * node + (*bit ? 1 : 0)];
    if (value < kFirstLeaf) {
      node = value;
      if (node >= kNodes) return std::nullopt;
      continue;
    }
    if (value <= kLastLeaf) return value;
    if (value <= kLastSpecialLeaf) return static_cast<std::uint8_t>(value - kSpecialShift);
    return std::nullopt;
  }
  return std::nullopt;
}

// The hack's letters of Crystal's `words`: POKé followed by m o n is the
// one letter #mon.
std::optional<std::vector<std::uint8_t>> HackLetters(std::span<const std::uint8_t> words,
                                                     PolishedRelease release) {
  std::vector<std::uint8_t> letters;
  for (std::size_t i = 0; i < words.size(); ++i) {
    // POKé without m o n after it falls through to PolishedOf and becomes the hack's own letter
    // for it, 4D.
    if (words[i] == kTextMon && i + 3 < words.size() && words[i + 1] == 0xAC &&
        words[i + 2] == 0xAE && words[i + 3] == 0xAD) {
      letters.push_back(kPokemon);
      i += 3;
      continue;
    }
    const std::optional<std::uint8_t> letter = PolishedOf(words[i], release);
    if (!letter) return std::nullopt;
    letters.push_back(*letter);
  }
  return letters;
}

// The bytes of `letters`, the first `plain` of them as bytes, the rest in
// a stream that ends with `end`'s code; then, where `end` ends the string
// only, `pairs` times 00 53 and done.
std::optional<std::vector<std::uint8_t>> Encode(const PolishedCodec& codec,
                                                std::span<const std::uint8_t> letters,
                                                std::size_t plain, std::uint8_t end,
                                                std::size_t pairs) {
  plain = std::min(plain, letters.size());
  std::vector<std::uint8_t> bytes(letters.begin(),
                                  letters.begin() + static_cast<std::ptrdiff_t>(plain));
  BitWriter stream;
  for (std::size_t i = plain; i < letters.size(); ++i) {
    // A length of 0 means the tree has no code for this letter, so the text cannot be written at
    // all.
    if (codec.lengths[letters[i]] == 0) return std::nullopt;
    stream.Add(codec.codes[letters[i]], codec.lengths[letters[i]]);
  }
  // With every letter plain and no string end asked for, a bare 52 is enough. Otherwise a stream
  // is opened, even if the end's code is all it holds.
  if (plain < letters.size() || end != kHackDone) {
    bytes.push_back(kStream);
    stream.Add(codec.codes[end], codec.lengths[end]);
    bytes.insert(bytes.end(), stream.bytes().begin(), stream.bytes().end());
  } else {
    bytes.push_back(kHackDone);
  }
  // After the string's end the reader expects commands, so each 00 53 opens and closes an empty
  // string, adding two bytes that show nothing, and the 52 ends the text.
  if (end == kHackStringEnd) {
    for (std::size_t i = 0; i < pairs; ++i) bytes.insert(bytes.end(), {kHackStart, kHackStringEnd});
    bytes.push_back(kHackDone);
  }
  return bytes;
}

// `text` without the spaces that end its lines, which show nothing.
LabText Trimmed(LabText text) {
  std::vector<std::uint8_t> words;
  for (std::uint8_t byte : text.words) {
    if (IsTextBreak(byte)) {
      while (!words.empty() && words.back() == kTextSpace) words.pop_back();
    }
    words.push_back(byte);
  }
  while (!words.empty() && words.back() == kTextSpace) words.pop_back();
  text.words = std::move(words);
  // Trimming can leave fewer words than were counted as plain, and PolishedTextBytes takes that
  // many from the front.
  text.plain = std::min(text.plain, text.words.size());
  return text;
}

}  // namespace

std::optional<PolishedCodec> PolishedCodecOf(std::span<const std::uint8_t> tree,
                                             PolishedRelease release) {
  if (tree.size() < kPolishedTreeBytes) return std::nullopt;
  PolishedCodec codec;
  codec.release = release;
  codec.tree.assign(tree.begin(), tree.begin() + kPolishedTreeBytes);
  // Every node reached once, its leaves given their codes.
  struct Visit {
    std::size_t node;
    std::uint32_t code;
    std::uint8_t length;
  };
  std::vector<Visit> stack{{0, 0, 0}};
  std::vector<bool> seen(kNodes, false);
  while (!stack.empty()) {
    const Visit at = stack.back();
    stack.pop_back();
    // A node met twice means a loop or a shared branch, so the bytes are no tree; refusing it also
    // makes sure the walk ends.
    if (at.node >= kNodes || seen[at.node] || at.length >= kMostCodeBits) return std::nullopt;
    seen[at.node] = true;
    for (std::uint32_t bit = 0; bit < 2; ++bit) {
      const std::uint8_t value = codec.tree[2 * at.node + bit];
      // The path so far moves up one bit and the new bit goes below it: 10 followed by 1 gives
      // 101.
      const std::uint32_t code = at.code << 1 | bit;
      const auto length = static_cast<std::uint8_t>(at.length + 1);
      if (value < kFirstLeaf) {
        stack.push_back({value, code, length});
        continue;
      }
      if (value > kLastSpecialLeaf) return std::nullopt;
      const std::uint8_t byte =
          value <= kLastLeaf ? value : static_cast<std::uint8_t>(value - kSpecialShift);
      // Two leaves for one byte would give it two codes, so such a tree is refused too.
      if (codec.lengths[byte] != 0) return std::nullopt;
      codec.codes[byte] = code;
      codec.lengths[byte] = length;
    }
  }
  // Encode writes these two ends without checking their lengths, so a codec lacking either must
  // not get out of here.
  if (codec.lengths[kHackDone] == 0 || codec.lengths[kHackStringEnd] == 0) return std::nullopt;
  return codec;
}

std::optional<PolishedCodec> FindPolishedCodec(const ImageFile& image) {
  for (const auto& [at, release] : kTrees) {
    const std::vector<std::uint8_t> tree = image.ReadUpTo(at, kPolishedTreeBytes);
    // The first place whose bytes make a whole tree also decides the release, and with it the
    // letters.
    if (std::optional<PolishedCodec> codec = PolishedCodecOf(tree, release)) return codec;
  }
  return std::nullopt;
}

LetterSet LatinLettersOf(PolishedRelease release) {
  if (release == PolishedRelease::kSpanish) return LetterSet::kSpanishItalian;
  if (release == PolishedRelease::kGerman) return LetterSet::kFrenchGerman;
  return LetterSet::kEnglish;
}

std::optional<std::vector<std::uint8_t>> PolishedAsLatin(std::span<const std::uint8_t> letters,
                                                         PolishedRelease release) {
  std::vector<std::uint8_t> latin;
  for (std::uint8_t letter : letters) {
    // One letter without a Crystal form fails the whole conversion, and #mon yields four letters
    // from one.
    if (!AddLatin(letter, release, latin)) return std::nullopt;
  }
  return latin;
}

// Switches between two states: among letters, where bytes or a stream add words, and among
// commands, where only 00, 52 and 53 are accepted. The opening stays empty, since the text may
// begin with letters at once.
std::optional<LabText> ReadPolishedText(std::span<const std::uint8_t> bytes,
                                        const std::shared_ptr<const PolishedCodec>& codec) {
  const std::size_t end = std::min(bytes.size(), kMostTextBytes);
  LabText text;
  text.letters = LatinLettersOf(codec->release);
  text.polished = codec;
  bool letters = true;  // Reading letters, else commands.
  bool plain = true;    // No stream yet.
  for (std::size_t at = 0; at < end;) {
    const std::uint8_t byte = bytes[at];
    if (!letters) {
      // Only the commands that open letters and end the text.
      if (byte == kHackDone || byte == kHackStringEnd) {
        // Among commands a 53 ends the text just as 52 does, while a 53 among letters only closes
        // their string.
        text.size = at + 1;
        return Trimmed(std::move(text));
      }
      if (byte != kHackStart) return std::nullopt;
      letters = true;
      ++at;
      continue;
    }
    if (byte == kHackDone) {
      text.size = at + 1;
      return Trimmed(std::move(text));
    }
    if (byte == kHackStringEnd) {
      letters = false;
      ++at;
      continue;
    }
    if (byte == kStream) {
      // The stream sees no bytes past the limit, so one without an end runs out of bits and the
      // text is refused.
      BitReader bits(bytes.subspan(at + 1, end - at - 1));
      for (;;) {
        const std::optional<std::uint8_t> letter = Decode(*codec, bits);
        if (!letter || *letter == kPrompt) return std::nullopt;
        if (*letter == kHackDone) {
          // The 5D counts as one byte and a begun byte counts whole: a stream at 10 that uses 17
          // bits gives 10 + 1 + 3 = 14.
          text.size = at + 1 + bits.BytesUsed();
          return Trimmed(std::move(text));
        }
        if (*letter == kHackStringEnd) break;
        if (!AddLatin(*letter, codec->release, text.words)) return std::nullopt;
      }
      // Reading goes on at the next whole byte; the unused bits of the stream's last one are
      // skipped.
      at += 1 + bits.BytesUsed();
      plain = false;
      letters = false;
      continue;
    }
    // The position stays where it is, so the same byte is read again as a command. A 00 then leads
    // back to letters, and any other byte below 0A is refused.
    if (byte < kFirstLetter) {
      letters = false;  // A command.
      continue;
    }
    if (byte <= kLastGroup || !AddLatin(byte, codec->release, text.words)) return std::nullopt;
    // Counted in Crystal's letters, where #mon is four. Letters after a stream are left out of the
    // count.
    if (plain) text.plain = text.words.size();
    ++at;
  }
  return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> PolishedTextBytes(const LabText& text,
                                                           std::size_t padding) {
  const PolishedCodec& codec = *text.polished;
  // Spaces at the end of the last line where it has room, then strings
  // ended and opened empty, until the bytes come out as many as asked.
  const std::size_t room =
      kLineTiles - std::min(kLineTiles, LineTilesBefore(text.words, text.words.size(), false));
  // The letters before the stream, counted in the hack's letters.
  const std::optional<std::vector<std::uint8_t>> opening =
      HackLetters(std::span(text.words).first(text.plain), codec.release);
  if (!opening) return std::nullopt;
  // A plain #mon is four words but one letter of the hack, so the count is taken again after the
  // conversion.
  const std::size_t plain = opening->size();
  std::optional<std::vector<std::uint8_t>> shortest;
  // A space adds bits, not whole bytes, so its effect on the length depends on where the stream
  // ends, and each number of spaces is tried in turn.
  for (std::size_t spaces = 0; spaces <= std::min<std::size_t>(room, 8); ++spaces) {
    std::vector<std::uint8_t> words = text.words;
    words.insert(words.end(), spaces, kTextSpace);
    const std::optional<std::vector<std::uint8_t>> letters = HackLetters(words, codec.release);
    if (!letters) return std::nullopt;
    const std::optional<std::vector<std::uint8_t>> done =
        Encode(codec, *letters, plain, kHackDone, 0);
    if (!done) return std::nullopt;
    // The first round, without spaces, sets the length the padding is measured from, so a padding
    // of 0 returns at once.
    if (spaces == 0) shortest = done;
    if (done->size() == shortest->size() + padding) return done;
    const std::optional<std::vector<std::uint8_t>> ended =
        Encode(codec, *letters, plain, kHackStringEnd, 0);
    // Checking the size first keeps the subtraction from wrapping, and what is left must be even
    // because each pair is two bytes. With a shortest of 40, a padding of 6 and 42 bytes once
    // ended, 4 are left, which makes two pairs.
    if (ended && ended->size() <= shortest->size() + padding &&
        (shortest->size() + padding - ended->size()) % 2 == 0) {
      return Encode(codec, *letters, plain, kHackStringEnd,
                    (shortest->size() + padding - ended->size()) / 2);
    }
  }
  return std::nullopt;
}

}  // namespace tavirn
