#include "cli/usage.h"

#include <cstdio>
#include <sstream>
#include <string_view>

#include "cli/program_info.h"

namespace tavirn {

namespace {

constexpr std::string_view kSynopsis[] = {
    "tavirn [FILE]",
    "tavirn --show [--json] IMAGE",
    "tavirn --set SLOT=SPECIES[:LEVEL[:ITEM]]... [OPTION]... IMAGE",
};

constexpr std::string_view kDescription[] = {
    "Changes the three starting Pok\u00e9mon, species, level and held item, that Pok\u00e9mon "
    "Gold, Silver and Crystal game images offer the player, in every language and in hacks built "
    "on them, "
    "Polished Crystal 3.2 among them.",
    "With no options Tavirn opens its window, and loads FILE if one is named. With the options "
    "below it works without a window and needs no display; tavirn-cli takes the same options "
    "and has no window at all.",
    "Tavirn finds the starters by the lab's pick-up scripts. When an image does not hold them "
    "but a givepoke command stands where English Gold and Silver keep each starter, the values "
    "shown are the bytes there, and a save is refused unless --force is given. Elsewhere Tavirn "
    "cannot change the image.",
};

struct Option {
  std::string_view names;
  std::string_view text;
};

constexpr Option kOptions[] = {
    {"--show",
     "Print the game, where its starters are, and each slot's number, species in "
     "hexadecimal, name (in the image's own language where it holds its names), level and held "
     "item, named likewise with its number; where "
     "the rival's team was found, also his creature and "
     "its level in each of his seven battles, for each ball he may take, and in Polished "
     "Crystal Lyra's in her battle in the lab."},
    {"--json",
     "With --show, print the same as one JSON document for scripts: \"starters\" holds each "
     "slot's \"species\", \"level\" and \"item\" as numbers with \"speciesName\" and "
     "\"itemName\"; beside it stand \"found\", \"scripts\" and \"rival\". Its keys stay "
     "English in every language."},
    {"--set SLOT=SPECIES[:LEVEL[:ITEM]]",
     "Give slot 1, 2 or 3 a new species: its number in hexadecimal (1 to FF, or in Polished "
     "Crystal 1 to 123 but 100), in either case, with or without leading zeros, 0x or $ before it "
     "(9B, 9b, 09B, 0x9B or $9B), or its name in the "
     "image's language or in English, whatever its case, accents and marks, such as feurigel, "
     "Pikachu or farfetchd; and after a colon a new level from 0 to 255. A name that fits no "
     "species or several is refused, naming the closest or every one it fits. After a second "
     "colon, the item it holds: its number in hexadecimal in the same forms (AD), 0 or none "
     "for nothing, a TM as TM01 or with the image's own prefix, or its name, such as "
     "leftovers; key items, HMs, mail and numbers that name no item are refused, saying why. "
     "SLOT=:LEVEL changes only the level, SLOT=::ITEM only the item. Repeat for more slots; a "
     "slot not named keeps its bytes, a level or item not given keeps its own. The image is "
     "changed in place, its checksum kept correct."},
    {"--update-lab",
     "Also write each species into the lab's picture, cry and name, so the lab "
     "shows the creature it hands over; in Polished Crystal also into the name Lyra gives the "
     "ball she takes."},
    {"--update-rival",
     "Also give the rival, in each of his seven battles, the creature from the ball he takes, "
     "evolved as far as the creature he has in that battle is along its own line, and with "
     "the moves the game would give it; in Polished Crystal also Lyra, in her battle in the "
     "lab, the creature of the ball she takes. "
     "Refused when the rival's team was not found in IMAGE."},
    {"--patch OUT",
     "Write the change as the patch OUT instead of changing IMAGE: BPS when OUT "
     "ends in .bps, IPS when it ends in .ips."},
    {"--force",
     "Write at the places English Gold and Silver use even though the starters of "
     "IMAGE were not found, where those bytes may belong to something else. Refused "
     "where no givepoke command stands there."},
    {"-h, --help", "Print this help."},
    {"-v, --version", "Print the version."},
};

struct Status {
  std::string_view code;
  std::string_view text;
};

constexpr Status kStatuses[] = {
    {"0", "Done."},
    {"1",
     "Refused or failed: a bad species, level or item, a file problem, the starters or the "
     "rival's "
     "team not found, or output that could not be written. The message says what happened: "
     "the image is as it was unless it says that a save stopped partway or that the image was "
     "saved."},
    {"2", "A mistake in the command line."},
};

struct Example {
  std::string_view command;
  std::string_view text;
};

constexpr Example kExamples[] = {
    {"tavirn --show gold.gbc", "Show the starters of gold.gbc."},
    {"tavirn --set 1=9E:50 --set 3=FA --update-lab gold.gbc",
     "Make the first starter Totodile at level 50 and the third Ho-Oh, lab included."},
    {"tavirn --set 1=19 --update-lab --update-rival gold.gbc",
     "Make the first starter Pikachu; when the rival takes its ball, he has Pikachu, later "
     "Raichu."},
    {"tavirn --set 2=:30 --patch level30.bps crystal.gbc",
     "Write a patch that hands over the second starter at level 30."},
    {"tavirn --set 1=::leftovers --set 2=19:12:92 gold.gbc",
     "Let the first starter hold Leftovers, and make the second Pikachu at level 12 holding "
     "item 92."},
};

// `text` wrapped to `width` columns, each line after `indent` blanks.
std::string Wrap(std::string_view text, std::size_t indent, std::size_t width) {
  std::string out;
  std::size_t column = 0;
  while (!text.empty()) {
    std::size_t space = text.find(' ');
    std::string_view word = text.substr(0, space);
    text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    if (column > 0 && column + 1 + word.size() > width) {
      out += '\n';
      column = 0;
    }
    if (column == 0) {
      out.append(indent, ' ');
      column = indent;
    } else {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
  }
  return out + "\n";
}

// roff treats a leading dot or quote as a request and a backslash as an
// escape; hyphens in options are written as minus signs, and letters beyond
// ASCII by their Unicode number, which every roff reads the same way.
std::string Roff(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else if (c >= 0xC0 && c < 0xE0 && i + 1 < text.size()) {  // Two bytes of UTF-8.
      unsigned code = (c & 0x1Fu) << 6 | (static_cast<unsigned char>(text[++i]) & 0x3Fu);
      char escape[16];
      std::snprintf(escape, sizeof escape, "\\[u%04X]", code);
      out += escape;
    } else {
      out += static_cast<char>(c);
    }
  }
  if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
  return out;
}

}  // namespace

std::string UsageText() {
  constexpr std::size_t kWidth = 79;
  std::ostringstream out;
  for (std::size_t i = 0; i < std::size(kSynopsis); ++i) {
    out << (i == 0 ? "Usage: " : "       ") << kSynopsis[i] << "\n";
  }
  for (std::string_view paragraph : kDescription) out << "\n" << Wrap(paragraph, 0, kWidth);
  out << "\nOptions:\n";
  for (const Option& option : kOptions) {
    out << "  " << option.names << "\n" << Wrap(option.text, 6, kWidth);
  }
  out << "\nExit status:\n";
  for (const Status& status : kStatuses) {
    out << "  " << status.code << "  " << Wrap(status.text, 5, kWidth).substr(5);
  }
  out << "\nExamples:\n";
  for (const Example& example : kExamples) {
    out << "  " << example.command << "\n" << Wrap(example.text, 6, kWidth);
  }
  return out.str();
}

std::string ManPage() {
  std::ostringstream out;
  out << ".TH TAVIRN 1 \"\" \"" << kAppName << " " << kAppVersion << "\" \"User Commands\"\n"
      << ".SH NAME\ntavirn \\- "
      << Roff("change the starting Pok\u00e9mon of Gold, Silver and Crystal images") << "\n"
      << ".SH SYNOPSIS\n";
  for (std::string_view line : kSynopsis) out << ".nf\n" << Roff(line) << "\n.fi\n";
  out << ".SH DESCRIPTION\n";
  for (std::string_view paragraph : kDescription) out << ".PP\n" << Roff(paragraph) << "\n";
  out << ".SH OPTIONS\n";
  for (const Option& option : kOptions) {
    out << ".TP\n.B " << Roff(option.names) << "\n" << Roff(option.text) << "\n";
  }
  out << ".SH EXIT STATUS\n";
  for (const Status& status : kStatuses) {
    out << ".TP\n.B " << status.code << "\n" << Roff(status.text) << "\n";
  }
  out << ".SH EXAMPLES\n";
  for (const Example& example : kExamples) {
    out << ".PP\n"
        << Roff(example.text) << "\n.PP\n.RS\n.nf\n"
        << Roff(example.command) << "\n.fi\n.RE\n";
  }
  return out.str();
}

}  // namespace tavirn
