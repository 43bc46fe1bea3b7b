/*
 * Encodes text for the hack's images with a prefix code whose table is read from a file beside the
 * tests. PolishedLetters turns a string into letter bytes for a release, and PolishedText packs
 * those bytes into bits. PolishedTreeBytes lays out the same codes as the tree a decoder walks, so
 * text and tree match as long as both come from Codes.
 */
#include "support/polished_texts.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace tavirn::test {

namespace {

// Each byte's code, as the table lists it.
const std::map<std::uint8_t, std::string>& Codes() {
  // Read once, on the first call. If reading throws, the next call tries again.
  static const std::map<std::uint8_t, std::string> codes = [] {
    std::map<std::uint8_t, std::string> read;
    std::ifstream in(std::string(TAVIRN_TEST_SUPPORT_DIR) + "/polished_text_codes.tsv");
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#' || line.rfind("byte", 0) == 0) continue;
      std::istringstream fields(line);
      std::string byte, code;
      std::getline(fields, byte, '\t');
      std::getline(fields, code, '\t');
      read[static_cast<std::uint8_t>(std::stoul(byte, nullptr, 16))] = code;
    }
    // Also catches a file that did not open, which reads as 0 codes, and a byte listed twice,
    // which overwrites its first code.
    if (read.size() != 125) throw std::logic_error("polished_text_codes.tsv: not 125 codes");
    return read;
  }();
  return codes;
}

}  // namespace

// Walks each code from node 0, a 0 taking the first child and a 1 the second, and adds nodes as
// they are first needed. Numbering thus follows the rising byte order of the map.
Bytes PolishedTreeBytes() {
  // Nodes as pairs of children: a node's number, or a leaf's value.
  struct Child {
    bool leaf = false;
    // Below zero means that no code has come this way yet.
    int value = -1;
  };
  std::vector<std::array<Child, 2>> nodes(1);
  for (const auto& [byte, code] : Codes()) {
    std::size_t node = 0;
    for (std::size_t i = 0; i < code.size(); ++i) {
      const std::size_t side = code[i] == '1' ? 1 : 0;
      if (i + 1 == code.size()) {
        // Node numbers end at 123, or 0x7B, so leaves must lie above them to be told apart. Bytes
        // from 0x7F up stay as they are, and lower ones are shifted: 0x52 becomes 0xF1.
        nodes[node][side] = {true, byte >= 0x7F ? byte : byte + 0x9F};
        break;
      }
      if (nodes[node][side].value < 0) {
        // The new node's number is the size before the push. Nodes are reached by index
        // throughout, as the push may move them.
        nodes[node][side] = {false, static_cast<int>(nodes.size())};
        nodes.push_back({});
      }
      node = static_cast<std::size_t>(nodes[node][side].value);
    }
  }
  // A binary tree with 125 leaves and no empty side has exactly 124 inner nodes.
  if (nodes.size() != 124) throw std::logic_error("the codes make no tree of 124 nodes");
  Bytes tree;
  // Two bytes a node, so node n starts at 2 * n and the tree takes 248 bytes.
  for (const auto& node : nodes) {
    for (const Child& child : node) tree.push_back(static_cast<std::uint8_t>(child.value));
  }
  return tree;
}

Bytes PolishedLetters(const std::string& text, tavirn::PolishedRelease release) {
  struct Special {
    const char* text;
    std::uint8_t byte;
  };
  const bool spanish = release == PolishedRelease::kSpanish;
  const bool german = release == PolishedRelease::kGerman;
  // The first match wins, so longer pieces stand before their own beginnings: "#mon" before "#",
  // "'l" before "'". Matching minds case, so "#MON" becomes 0x4D and three capitals. A 0x00 marks
  // a letter the release lacks.
  const std::vector<Special> specials = {
      {"#mon", 0x4E},
      {"#", 0x4D},
      {"/", 0x57},
      {"|", 0x58},
      {"~", 0x59},
      {" ", 0x7F},
      {":", 0xBD},
      {",", 0x9D},
      {"?", 0x9E},
      {"!", 0x9F},
      {"-", 0xBC},
      {".", 0x9C},
      {"'l", 0xC2},
      {"'", 0xC0},
      {"é", 0xC8},
      {"¿", 0xCE},
      {"ä", std::uint8_t(german ? 0xC9 : 0x00)},
      {"ü", std::uint8_t(german ? 0xCC : 0xC2)},
      {"ñ", 0xC3},
      {"í", 0xCC},
      {"ó", 0xCD},
  };
  Bytes out;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c >= 'A' && c <= 'Z') {
      out.push_back(static_cast<std::uint8_t>(0x80 + (c - 'A')));
      ++i;
      continue;
    }
    if (c >= 'a' && c <= 'z') {
      out.push_back(static_cast<std::uint8_t>(0xA0 + (c - 'a')));
      ++i;
      continue;
    }
    bool found = false;
    for (const Special& s : specials) {
      const std::string piece = s.text;
      if (text.compare(i, piece.size(), piece) != 0) continue;
      // In Spanish "'l" is passed over, so it comes out as an apostrophe and a plain l.
      if (s.byte == 0 || (piece == "'l" && spanish) || (piece == "í" && !spanish) ||
          (piece == "ó" && !spanish) || (piece == "ñ" && !spanish)) {
        continue;
      }
      out.push_back(s.byte);
      i += piece.size();
      found = true;
      break;
    }
    // Digits end up here too, as they have no entry.
    if (!found) throw std::logic_error("no letter of the hack for " + text.substr(i));
  }
  return out;
}

// The first letter is stored plain, ahead of 0x5D, and the rest as bits closed by the code of
// 0x52. The text must not be empty. Bits fill each byte from the top, so a last "011" is padded to
// 0x60.
Bytes PolishedText(const std::string& text, tavirn::PolishedRelease release) {
  const Bytes letters = PolishedLetters(text, release);
  Bytes bytes{letters.front(), 0x5D};
  std::string bits;
  for (std::size_t i = 1; i < letters.size(); ++i) bits += Codes().at(letters[i]);
  bits += Codes().at(0x52);
  while (bits.size() % 8 != 0) bits += '0';
  for (std::size_t i = 0; i < bits.size(); i += 8) {
    bytes.push_back(static_cast<std::uint8_t>(std::stoul(bits.substr(i, 8), nullptr, 2)));
  }
  return bytes;
}

// Each set runs Cyndaquil, Totodile, Chikorita. The marks /, |, ~ and # are the ones
// PolishedLetters turns into control bytes.
const std::array<std::string, 3>& PolishedQuestionTexts(tavirn::PolishedRelease release) {
  static const std::array<std::string, 3> english{"Elm: You'll take/Cyndaquil, the|fire #mon?",
                                                  "Elm: Do you want/Totodile, the|water #mon?",
                                                  "Elm: So, you like/Chikorita, the|grass #mon?"};
  static const std::array<std::string, 3> spanish{"Elm: ¿Te llevas a/Cyndaquil, el|#mon de Fuego?",
                                                  "Elm: ¿Quieres a/Totodile, el|#mon de Agua?",
                                                  "Elm: ¿Eliges a/Chikorita, el|#mon de Planta?"};
  static const std::array<std::string, 3> german{
      "LIND: Willst du/FEURIGEL, das|Feuer-#MON?", "LIND: Wählst du/KARNIMANI, das|Wasser-#MON?",
      "LIND: Entscheidest/du dich für~ENDIVIE, das/Pflanzen-#MON?"};
  if (release == PolishedRelease::kSpanish) return spanish;
  if (release == PolishedRelease::kGerman) return german;
  return english;
}

}  // namespace tavirn::test
