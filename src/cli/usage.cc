/*
 * Lays out one set of English tables in two forms: help wrapped for a terminal, and roff source
 * for the manual page. The tables only mark their texts with TrLater; Tr looks each one up while
 * the output is built, so the language must be chosen before UsageText or ManPage is called. Both
 * functions walk the same tables, so a row added to one shows up in both forms. Wrap breaks lines
 * itself, whereas Roff only marks where roff may break them; both ask MayBreakBetween.
 */
#include "cli/usage.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string_view>
#include <vector>

#include "cli/program_info.h"
#include "words/catalog.h"
#include "words/utf8.h"

namespace tavirn {

namespace {

// The names the help gives what a command takes, in capitals as manual pages
// write them, each language's own; the help's sentences name them the same way.
constexpr const char* kFile = TrLater("FILE");
constexpr const char* kImage = TrLater("IMAGE");
constexpr const char* kSlot = TrLater("SLOT");
constexpr const char* kSpecies = TrLater("SPECIES");
constexpr const char* kLevel = TrLater("LEVEL");
constexpr const char* kItem = TrLater("ITEM");
constexpr const char* kOption = TrLater("OPTION");
constexpr const char* kOut = TrLater("OUT");

// --set's value: SLOT=SPECIES[:LEVEL[:ITEM]] in the language in use.
std::string SetValue() {
  return Fill("{1}={2}[:{3}[:{4}]]", {Tr(kSlot), Tr(kSpecies), Tr(kLevel), Tr(kItem)});
}

// --patch's value: OUT in the language in use.
std::string PatchName() { return Tr(kOut); }

std::vector<std::string> Synopsis() {
  return {Fill("tavirn [{1}]", {Tr(kFile)}), Fill("tavirn --show [--json] {1}", {Tr(kImage)}),
          Fill("tavirn --set {1}... [{2}]... {3}", {SetValue(), Tr(kOption), Tr(kImage)})};
}

// Each element is one paragraph. Adjacent literals join into a single string, which Tr is given
// whole, so a stray comma between two of them would split the paragraph.
constexpr const char* kDescription[] = {
    TrLater(
        "Changes the three starting Pok\u00e9mon, species, level and held item, that Pok\u00e9mon "
        "Gold, Silver and Crystal game images offer the player, in every language and in hacks "
        "built "
        "on them, "
        "Polished Crystal 3.2 among them."),
    TrLater(
        "With no options Tavirn opens its window, and loads FILE if one is named. With the options "
        "below it works without a window and needs no display; tavirn-cli takes the same options "
        "and has no window at all."),
    TrLater(
        "Tavirn finds the starters by the lab's pick-up scripts. When an image does not hold them "
        "but a givepoke command stands where English Gold and Silver keep each starter, the values "
        "shown are the bytes there, and a save is refused unless --force is given. Elsewhere "
        "Tavirn "
        "cannot change the image."),
};

// `takes` is a function, not a text, because its words depend on the language in use, which is not
// known when the constexpr table is built.
struct Option {
  std::string_view names;
  const char* text;
  std::string (*takes)() = nullptr;  // What the option takes, if anything.
};

constexpr Option kOptions[] = {
    {"--show",
     TrLater(
         "Print the game, where its starters are, and each slot's number, species in "
         "hexadecimal, name (in the image's own language where it holds its names), level and held "
         "item, named likewise with its number, and what the lab asks of each ball, as the player "
         "reads it; where "
         "the rival's team was found, also his creature and "
         "its level in each of his seven battles, for each ball he may take, and in Polished "
         "Crystal Lyra's in her battle in the lab.")},
    {"--json",
     TrLater(
         "With --show, print the same as one JSON document for scripts: \"starters\" holds each "
         "slot's \"species\", \"level\" and \"item\" as numbers with \"speciesName\", "
         "\"itemName\" and the lab's \"question\"; beside it stand \"game\", \"title\" and "
         "\"gameCode\" (the header's), "
         "\"found\", \"scripts\" and \"rival\". The document is the same in every language: "
         "its keys and texts are English.")},
    {"--set",
     TrLater(
         "Give slot 1, 2 or 3 a new species: its number in hexadecimal (1 to FF, or in Polished "
         "Crystal 1 to 123 but 100), in either case, with or without leading zeros, 0x or $ before "
         "it "
         "(9B, 9b, 09B, 0x9B or $9B), or its name in the "
         "image's language or in English, whatever its case, accents and marks, such as feurigel, "
         "Pikachu or farfetchd; and after a colon a new level from 0 to 255. A name that fits no "
         "species or several is refused, naming the closest or every one it fits. After a second "
         "colon, the item it holds: its number in hexadecimal in the same forms (AD), 0 or none "
         "for nothing, a TM as TM01 or with the image's own prefix, or its name, such as "
         "leftovers; key items, HMs, mail and numbers that name no item are refused, saying why. "
         "SLOT=:LEVEL changes only the level, SLOT=::ITEM only the item. Repeat for more slots; a "
         "slot not named keeps its bytes, a level or item not given keeps its own. The image is "
         "changed in place, its checksum kept correct."),
     SetValue},
    {"--update-lab",
     TrLater(
         "Also write each species into the lab's picture, cry and name, so the lab "
         "shows the creature it hands over, and make each ball's question name it and its type, "
         "in the image's own words; in Polished Crystal also into the name Lyra gives the ball "
         "she takes.")},
    {"--update-rival",
     TrLater(
         "Also give the rival, in each of his seven battles, the creature from the ball he takes, "
         "evolved as far as the creature he has in that battle is along its own line, and with "
         "the moves the game would give it; in Polished Crystal also Lyra, in her battle in the "
         "lab, the creature of the ball she takes. "
         "Refused when the rival's team was not found in IMAGE.")},
    {"--patch",
     TrLater("Write the change as the patch OUT instead of changing IMAGE: BPS when OUT "
             "ends in .bps, IPS when it ends in .ips."),
     PatchName},
    {"--force",
     TrLater("Write at the places English Gold and Silver use even though the starters of "
             "IMAGE were not found, where those bytes may belong to something else. Refused "
             "where no givepoke command stands there.")},
    {"-h, --help", TrLater("Print this help.")},
    {"-v, --version", TrLater("Print the version.")},
};

struct Status {
  std::string_view code;
  const char* text;
};

// The codes repeat kExitDone, kExitRefused and kExitMistake of command_line.h as text. Nothing
// ties the two together, so a changed constant needs its row changed by hand.
constexpr Status kStatuses[] = {
    {"0", TrLater("Done.")},
    {"1",
     TrLater(
         "Refused or failed: a bad species, level or item, a file problem, the starters or the "
         "rival's "
         "team not found, or output that could not be written. The message says what happened: "
         "the image is as it was unless it says that a save stopped partway or that the image was "
         "saved.")},
    {"2", TrLater("A mistake in the command line.")},
};

struct Example {
  std::string_view command;
  const char* text;
};

// Species and items are hexadecimal, levels decimal: in 2=19:12:92, 19 is species 25, Pikachu, and
// 12 is level twelve. The help does not wrap commands, so keep them short.
constexpr Example kExamples[] = {
    {"tavirn --show gold.gbc", TrLater("Show the starters of gold.gbc.")},
    {"tavirn --set 1=9E:50 --set 3=FA --update-lab gold.gbc",
     TrLater("Make the first starter Totodile at level 50 and the third Ho-Oh, lab included.")},
    {"tavirn --set 1=19 --update-lab --update-rival gold.gbc",
     TrLater("Make the first starter Pikachu; when the rival takes its ball, he has Pikachu, later "
             "Raichu.")},
    {"tavirn --set 2=:30 --patch level30.bps crystal.gbc",
     TrLater("Write a patch that hands over the second starter at level 30.")},
    {"tavirn --set 1=::leftovers --set 2=19:12:92 gold.gbc",
     TrLater(
         "Let the first starter hold Leftovers, and make the second Pikachu at level 12 holding "
         "item 92.")},
};

// The option as the help heads it: its names, and what it takes.
std::string OptionHeading(const Option& option) {
  std::string heading(option.names);
  if (option.takes) {
    heading += ' ';
    heading += option.takes();
  }
  return heading;
}

// One character of UTF-8 text: its code point and its bytes.
struct Character {
  char32_t code;
  std::string_view bytes;
};

// Each `bytes` is a view into `text`, so the text must outlive the result. The loop relies on
// CodePointAt giving a length of at least one.
std::vector<Character> Characters(std::string_view text) {
  std::vector<Character> characters;
  for (std::size_t at = 0; at < text.size();) {
    const auto [code, length] = CodePointAt(text, at);
    characters.push_back({code, text.substr(at, length)});
    at += length;
  }
  return characters;
}

// Kana, kanji and the full-width forms take two columns of a terminal.
bool IsWide(char32_t c) {
  // The range from FF00 stops at FF60 because the half-width forms begin at FF61.
  return (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6);
}

// The width on a terminal, which the size in bytes does not give: é is two bytes and one column, a
// kana three bytes and two columns.
std::size_t Columns(std::string_view text) {
  std::size_t columns = 0;
  for (const Character& c : Characters(text)) columns += IsWide(c.code) ? 2 : 1;
  return columns;
}

// Japanese writes no spaces: a line may break between two characters where
// either is wide, but not before a closing mark or a small kana, nor after
// an opening mark, as Japanese typesetting has it.
bool MayBreakBetween(char32_t before, char32_t after) {
  // Two narrow characters are never parted here, which keeps English words and options such as
  // --update-lab whole.
  if (!IsWide(before) && !IsWide(after)) return false;
  // Narrow marks are listed too, because one may follow a wide character. The straight quote is in
  // both lists: it does not show whether it opens or closes, so no break is made on either side of
  // it.
  constexpr std::u32string_view kNoLineStart =
      U"\u3001\u3002\uFF0C\uFF0E\u30FB\uFF1A\uFF1B\uFF1F\uFF01\u300D\u300F\uFF09\u3011"
      U"\u30FC\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087\u30A1\u30A3\u30A5"
      U"\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u3005),.:;!?\"";
  constexpr std::u32string_view kNoLineEnd = U"\u300C\u300E\uFF08\u3010(\"";
  return kNoLineStart.find(after) == std::u32string_view::npos &&
         kNoLineEnd.find(before) == std::u32string_view::npos;
}

// `text` wrapped to `width` columns, each line after `indent` blanks: at
// spaces, and where Japanese may break.
std::string Wrap(std::string_view text, std::size_t indent, std::size_t width) {
  // A stretch that has to stay on one line. `after_space` records whether a blank stood before it,
  // so that pieces cut from one unspaced run are joined again without one.
  struct Piece {
    std::string_view text;
    bool after_space;
  };
  std::vector<Piece> pieces;
  bool after_space = false;
  for (std::size_t at = 0; at < text.size();) {
    // After the last space find gives npos, which min turns into the text's size; `at` then
    // becomes size plus one and the loop ends.
    const std::size_t space = std::min(text.find(' ', at), text.size());
    const std::string_view word = text.substr(at, space - at);
    const std::vector<Character> characters = Characters(word);
    std::size_t start = 0;  // Where the piece begins within `word`.
    std::size_t offset = 0;
    for (std::size_t k = 0; k < characters.size(); ++k) {
      if (k > 0 && MayBreakBetween(characters[k - 1].code, characters[k].code)) {
        pieces.push_back({word.substr(start, offset - start), after_space});
        after_space = false;
        start = offset;
      }
      offset += characters[k].bytes.size();
    }
    // Leading, trailing or doubled spaces give an empty word, which adds no piece; the flag stays
    // set, so a run of spaces comes out as one blank at most.
    if (start < word.size()) pieces.push_back({word.substr(start), after_space});
    after_space = true;
    at = space + 1;
  }
  std::string out;
  std::size_t column = 0;
  for (const Piece& piece : pieces) {
    const std::size_t columns = Columns(piece.text);
    const std::size_t gap = piece.after_space ? 1 : 0;
    // With a width of 79 and 70 columns used, a piece of 8 after a blank just fits, 70 + 1 + 8 =
    // 79, and one of 9 starts a new line. Testing column > 0 avoids an empty first line when the
    // first piece is too wide; such a piece is not cut and runs past the width.
    if (column > 0 && column + gap + columns > width) {
      out += '\n';
      column = 0;
    }
    if (column == 0) {
      out.append(indent, ' ');
      column = indent;
    } else if (gap > 0) {
      out += ' ';
      ++column;
    }
    out += piece.text;
    column += columns;
  }
  return out + "\n";
}

// roff treats a leading dot or quote as a request and a backslash as an
// escape; hyphens in options are written as minus signs, letters beyond
// ASCII by their Unicode number, which every roff reads the same way, and
// where Japanese may break a line, roff is told so.
std::string Roff(std::string_view text) {
  std::string out;
  char32_t before = U' ';
  for (const Character& c : Characters(text)) {
    // \: lets roff break the line there without printing a hyphen.
    if (MayBreakBetween(before, c.code)) out += "\\:";
    before = c.code;
    if (c.code == U'\\') {
      out += "\\e";
    } else if (c.code == U'-') {
      out += "\\-";
    } else if (c.code >= 0x80) {
      char escape[16];
      // é becomes \[u00E9]. The longest result, \[u10FFFF], is ten characters, so it fits with its
      // ending null.
      std::snprintf(escape, sizeof escape, "\\[u%04X]", static_cast<unsigned>(c.code));
      out += escape;
    } else {
      out += c.bytes;
    }
  }
  // \& prints nothing but keeps the dot or quote from standing first on the line. Only the start
  // of `out` is looked at, so `text` has to be a single line.
  if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
  return out;
}

// A heading of the manual page: roff's quotes around it, its own escaped.
std::string Heading(const char* english) {
  // The quotes make a heading of several words, such as EXIT STATUS, one argument of its macro.
  std::string heading(1, '"');
  heading += Roff(Tr(english));
  heading += '"';
  return heading;
}

}  // namespace

std::string UsageText() {
  constexpr std::size_t kWidth = 79;
  std::ostringstream out;
  const std::string usage = std::string(Tr("Usage:")) + " ";
  // A synopsis too long for a line goes on below, further in, as manual
  // pages hang a long one.
  const std::size_t hang = Columns(usage) + 4;
  const std::vector<std::string> synopsis = Synopsis();
  // Wrap indents every line, so the first `hang` blanks are cut off and the label, or blanks as
  // wide, put there instead. In English the label takes 7 columns and `hang` is 11: a form starts
  // after 7 columns and goes on after 11. Each form needs some text, since Wrap writes no indent
  // for an empty one.
  for (std::size_t i = 0; i < synopsis.size(); ++i) {
    out << (i == 0 ? usage : std::string(Columns(usage), ' '))
        << Wrap(synopsis[i], hang, kWidth).substr(hang);
  }
  for (const char* paragraph : kDescription) out << "\n" << Wrap(Tr(paragraph), 0, kWidth);
  out << "\n" << Tr("Options:") << "\n";
  for (const Option& option : kOptions) {
    out << "  " << OptionHeading(option) << "\n" << Wrap(Tr(option.text), 6, kWidth);
  }
  out << "\n" << Tr("Exit status:") << "\n";
  // Two blanks, a code of one character and two blanks make up the five columns cut from the first
  // line, so later lines stand right below the text.
  for (const Status& status : kStatuses) {
    out << "  " << status.code << "  " << Wrap(Tr(status.text), 5, kWidth).substr(5);
  }
  out << "\n" << Tr("Examples:") << "\n";
  for (const Example& example : kExamples) {
    out << "  " << example.command << "\n" << Wrap(Tr(example.text), 6, kWidth);
  }
  return out.str();
}

// Texts are not wrapped here, since roff fills lines itself. Whatever comes from Tr passes through
// Roff, and each macro has to start a line of its own to be read as one.
std::string ManPage() {
  std::ostringstream out;
  out << ".TH TAVIRN 1 \"\" \"" << kAppName << " " << kAppVersion << "\" "
      << Heading(TrLater("User Commands")) << "\n";
  // Japanese lines break between characters and have few spaces to stretch:
  // they are set ragged, as Japanese manual pages are.
  if (Language() == "ja") out << ".ad l\n";
  // Tools that index manual pages read this line as a name, \- and a short description, so it has
  // to keep that form.
  out << ".SH " << Heading(TrLater("NAME")) << "\ntavirn \\- "
      << Roff(Tr("change the starting Pok\u00e9mon of Gold, Silver and Crystal images")) << "\n"
      << ".SH " << Heading(TrLater("SYNOPSIS")) << "\n";
  // Without .nf roff would join the forms into one paragraph; .fi turns filling on again.
  for (const std::string& line : Synopsis()) out << ".nf\n" << Roff(line) << "\n.fi\n";
  out << ".SH " << Heading(TrLater("DESCRIPTION")) << "\n";
  for (const char* paragraph : kDescription) out << ".PP\n" << Roff(Tr(paragraph)) << "\n";
  out << ".SH " << Heading(TrLater("OPTIONS")) << "\n";
  // .TP takes the next line as the hanging tag and what follows as its body, so the heading has to
  // be one line.
  for (const Option& option : kOptions) {
    out << ".TP\n.B " << Roff(OptionHeading(option)) << "\n" << Roff(Tr(option.text)) << "\n";
  }
  out << ".SH " << Heading(TrLater("EXIT STATUS")) << "\n";
  for (const Status& status : kStatuses) {
    out << ".TP\n.B " << status.code << "\n" << Roff(Tr(status.text)) << "\n";
  }
  out << ".SH " << Heading(TrLater("EXAMPLES")) << "\n";
  // Unlike in the help, the text comes before its command, which .RS indents and .nf keeps on its
  // line.
  for (const Example& example : kExamples) {
    out << ".PP\n"
        << Roff(Tr(example.text)) << "\n.PP\n.RS\n.nf\n"
        << Roff(example.command) << "\n.fi\n.RE\n";
  }
  return out.str();
}

}  // namespace tavirn
