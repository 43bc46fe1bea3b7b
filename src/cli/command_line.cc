/*
 * Turns the program's arguments into one action and carries out those that need no window. Reading
 * goes in two passes: each argument is first read by itself into one shared record, then the
 * record is judged as a whole, so options may come in any order. A mistake in the arguments
 * travels back as a message beside the parsed line, while a refused image or save is thrown or
 * reported later, when the action runs. Showing and saving both start by inspecting the image, and
 * saving lays the typed changes over the texts found there. The output stream is flushed and
 * tested last, since its failure overrides the action's own status.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "cli/program_info.h"
#include "cli/usage.h"
#include "edit/field_text.h"
#include "edit/image_description.h"
#include "edit/image_summary.h"
#include "edit/item_lookup.h"
#include "edit/save_plan.h"
#include "edit/species_lookup.h"
#include "edit/starter_error.h"
#include "edit/starter_file.h"
#include "edit/starter_save.h"
#include "image/file_advice.h"
#include "image/image_file.h"
#include "image/message_words.h"
#include "patch/patch_file.h"
#include "patch/patch_format.h"
#include "words/catalog.h"

namespace tavirn {

namespace {

// "1=9E:50", "3=FA", "2=:30", "1=::AD" or "2=19:12:92": species, level and
// item, each left out where empty, the last one given not empty.
std::optional<SlotChange> ParseSlotChange(const std::string& text) {
  if (text.size() < 3 || text[1] != '=' || text[0] < '1' || text[0] > '3') return std::nullopt;
  SlotChange change;
  // Slots count from 0 from here on: "3=FA" gives slot 2, which indexes the slot texts directly.
  change.slot = static_cast<std::size_t>(text[0] - '1');
  std::vector<std::string> parts;
  // Splits at each colon from the third character, keeping empty parts so that position tells the
  // field. "2=:30" gives "" and "30", a level alone; "1=::AD" gives two empty parts and "AD", an
  // item alone.
  for (std::size_t from = 2;;) {
    const std::size_t colon = text.find(':', from);
    parts.push_back(text.substr(from, colon - from));
    if (colon == std::string::npos) break;
    from = colon + 1;
  }
  // A trailing colon leaves an empty last part, so "1=9B:" is refused, as is a fourth part.
  if (parts.size() > 3 || parts.back().empty()) return std::nullopt;
  // In the order the parts are typed, since a part's index picks its field.
  std::optional<std::string>* values[] = {&change.species, &change.level, &change.item};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (!parts[i].empty()) *values[i] = parts[i];
  }
  return change;
}

ParsedCommandLine Mistake(std::string message) { return {{}, std::move(message)}; }

// What the arguments say, before they are judged together.
struct Arguments {
  // Its files and image stay unset until the action is known, because the same names mean
  // different things to the window and to a save.
  CommandLine line;
  bool show = false;
  bool help = false;
  bool version = false;
  std::vector<std::string> files;
};

// Adds --set's `text` to `line`; a mistake's message, or empty.
std::string AddChange(const std::string& text, CommandLine& line) {
  std::optional<SlotChange> change = ParseSlotChange(text);
  if (!change) {
    return Fill(Tr("--set {1}: write SLOT=SPECIES, SLOT=SPECIES:LEVEL, SLOT=:LEVEL, "
                   "SLOT=SPECIES:LEVEL:ITEM or SLOT=::ITEM, with SLOT 1, 2 or 3, such as --set "
                   "1=9B:5."),
                {text});
  }
  // Two changes to one slot are refused even where they set different fields, such as "1=9B" and
  // "1=:5". Applying the changes therefore does not depend on their order.
  auto same_slot = [&](const SlotChange& c) { return c.slot == change->slot; };
  if (std::any_of(line.changes.begin(), line.changes.end(), same_slot)) {
    return Fill(Tr("Slot {1} is given more than once: give each slot one --set."),
                {std::to_string(change->slot + 1)});
  }
  line.changes.push_back(*change);
  return "";
}

// Reads the option at `args[i]`, and its value, which may follow it
// ("--set 1=9B") or stand after an equals sign ("--set=1=9B"); a mistake's
// message, or empty.
std::string ReadOption(const std::vector<std::string>& args, std::size_t& i, Arguments& read) {
  std::string arg = args[i];
  std::optional<std::string> value;
  // Splits at the first equals sign, so "--set=1=9B" gives "--set" and "1=9B". Short options are
  // not split: "-h=1" stays whole and is unknown.
  if (std::size_t equals = arg.find('='); arg.starts_with("--") && equals != std::string::npos) {
    value = arg.substr(equals + 1);
    arg = arg.substr(0, equals);
  }
  // Taking the next argument moves the caller's index onto it, so that the caller's loop does not
  // read it again as a file or an option. It is taken even where it starts with a dash.
  auto take_value = [&]() -> std::optional<std::string> {
    if (value) return value;
    if (i + 1 < args.size()) return args[++i];
    return std::nullopt;
  };
  // A flag given a value, such as "--show=1", is set but yields false, so it ends as an unknown
  // option and the caller drops the whole record.
  auto flag = [&](bool& which) {
    which = true;
    return !value.has_value();
  };
  CommandLine& line = read.line;
  if (arg == "--set") {
    std::optional<std::string> text = take_value();
    if (!text) return Tr("--set needs a slot and a value, such as --set 1=9B:5.");
    return AddChange(*text, line);
  }
  if (arg == "--patch") {
    std::optional<std::string> out = take_value();
    if (!out || out->empty()) return Tr("--patch needs a file name, such as --patch out.bps.");
    if (!PatchFormatOf(*out)) {
      return Fill(Tr("--patch {1}: the name must end in .bps or .ips, which says the patch's "
                     "format."),
                  {*out});
    }
    line.patch = *out;
    return "";
  }
  // Each name is tested before its flag is set: the short-circuit keeps the other flags untouched.
  const bool known =
      (arg == "--show" && flag(read.show)) || (arg == "--update-lab" && flag(line.update_lab)) ||
      (arg == "--update-rival" && flag(line.update_rival)) ||
      (arg == "--force" && flag(line.force)) || (arg == "--json" && flag(line.json)) ||
      ((arg == "--help" || arg == "-h") && flag(read.help)) ||
      ((arg == "--version" || arg == "-v") && flag(read.version));
  return known ? "" : Fill(Tr("Unknown option {1}."), {Quoted(args[i])});
}

// The action the arguments ask for together.
ParsedCommandLine ActionOf(Arguments read) {
  CommandLine& line = read.line;
  // Comes before the checks on combinations, so help is given even beside options that conflict.
  // Help wins over version where both are given.
  if (read.help || read.version) {
    line.action = read.help ? CommandLine::Action::kHelp : CommandLine::Action::kVersion;
    return {line, ""};
  }
  const bool saving = !line.changes.empty() || line.update_lab || line.update_rival;
  if (line.json && !read.show) return Mistake(Tr("--json goes with --show: it shows as JSON."));
  if (!read.show && !saving) {
    if (line.patch || line.force) {
      return Mistake(
          Tr("--patch and --force need --set, --update-lab or --update-rival: there is nothing to "
             "change."));
    }
    // The window takes any number of files, none included; the other actions below need exactly
    // one.
    line.action = CommandLine::Action::kWindow;
    line.files = read.files;
    return {line, ""};
  }
  if (read.show && (saving || line.patch || line.force)) {
    return Mistake(
        Tr("--show only shows: give it without --set, --update-lab, --update-rival, --patch or "
           "--force."));
  }
  if (read.files.size() != 1) {
    return Mistake(read.files.empty()
                       ? std::string(Tr("Name the image, such as: tavirn --show gold.gbc."))
                       : Fill(TrN("Name one image only; {1} file was named.",
                                  "Name one image only; {1} files were named.", read.files.size()),
                              {std::to_string(read.files.size())}));
  }
  line.action = read.show ? CommandLine::Action::kShow : CommandLine::Action::kSave;
  line.image = read.files.front();
  return {line, ""};
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  Arguments read;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // What follows is taken as files unread, so that a name starting with a dash can be given.
    if (args[i] == "--") {
      read.files.insert(read.files.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                        args.end());
      break;
    }
    // An empty argument and a lone "-" count as file names, not options.
    if (args[i].size() < 2 || args[i][0] != '-') {
      read.files.push_back(args[i]);
      continue;
    }
    if (std::string mistake = ReadOption(args, i, read); !mistake.empty()) {
      return Mistake(std::move(mistake));
    }
  }
  return ActionOf(std::move(read));
}

namespace {

int Show(const CommandLine& line, std::ostream& out) {
  const ImageSummary summary = InspectImage(line.image);
  if (line.json) {
    // For scripts: the same document, byte for byte, in every language.
    const LanguageScope english({});
    // Both calls stand inside the scope, so that words translated by either come out in the one
    // language.
    out << ShowJson(line.image, DescribeLoad(summary));
  } else {
    out << ShowText(line.image, DescribeLoad(summary));
  }
  return kExitDone;
}

// The image's texts with each --set made, as typed: the save judges them
// as every front end's fields.
StarterTexts WithChanges(const CommandLine& line, const StarterTexts& loaded) {
  StarterTexts texts = loaded;
  // A field left out of a change keeps the text loaded from the image.
  for (const SlotChange& change : line.changes) {
    SlotTexts& slot = texts.slots[change.slot];
    if (change.species) slot.species = *change.species;
    if (change.level) slot.level = *change.level;
    if (change.item) slot.item = *change.item;
  }
  return texts;
}

// Sets `saved` only after the image itself is written with at least one byte changed; a patch
// leaves it false. The caller needs it when the report cannot be printed.
int Save(const CommandLine& line, std::ostream& out, std::ostream& err, bool& saved) {
  const ImageSummary summary = InspectImage(line.image);
  SaveRequest request;
  request.texts = WithChanges(line, summary.starters);
  request.update_lab = line.update_lab;
  request.update_rival = line.update_rival;
  request.patch = line.patch.has_value();
  StarterSave save(line.image, line.image, summary, request);
  if (save.next() == StarterSave::Next::kAsk && line.force) save.Agree();
  // Asked again because agreeing may have moved the save on. Without --force, a save that asks a
  // question ends here with its message.
  if (save.next() != StarterSave::Next::kReady) {
    err << "tavirn: " << save.message().For(Audience::kCommandLine) << "\n";
    return kExitRefused;
  }
  if (line.patch) {
    const std::size_t changed = SaveStarterPatch(save, *line.patch);
    out << save.PatchReport(*line.patch, changed).For(Audience::kCommandLine) << "\n";
  } else {
    const std::size_t written = save.Write();
    saved = written > 0;
    out << save.Report(written).For(Audience::kCommandLine) << "\n";
  }
  return kExitDone;
}

}  // namespace

std::string HelpHint(const std::string& program) {
  return Fill(Tr("Try \"{1} --help\" for more."), {program});
}

std::optional<CommandLine> StartCommandLine(int argc, char* argv[], const std::string& program,
                                            std::ostream& err) {
  // Must come before parsing, which already puts its mistakes into the user's language.
  SetLanguage(EnvironmentLanguages());
  const std::vector<std::string> args(argv + 1, argv + argc);
  ParsedCommandLine parsed = ParseCommandLine(args);
  if (!parsed.mistake.empty()) {
    err << "tavirn: " << parsed.mistake << "\n" << HelpHint(program) << "\n";
    return std::nullopt;
  }
  parsed.line.program = program;
  return parsed.line;
}

int RunCommandLine(const CommandLine& line, std::ostream& out, std::ostream& err) {
  bool saved = false;  // The image was changed.
  int status = kExitMistake;
  try {
    switch (line.action) {
      case CommandLine::Action::kHelp:
        out << UsageText();
        status = kExitDone;
        break;
      case CommandLine::Action::kVersion:
        out << kAppName << " " << kAppVersion << "\n";
        status = kExitDone;
        break;
      case CommandLine::Action::kShow:
        status = Show(line, out);
        break;
      case CommandLine::Action::kSave:
        status = Save(line, out, err, saved);
        break;
      case CommandLine::Action::kWindow:
        err << "tavirn: " << Tr("The window cannot be opened from here.") << "\n";
        return kExitMistake;
    }
  } catch (const Refusal& e) {
    err << "tavirn: " << e.Text(Audience::kCommandLine) << "\n";
    status = kExitRefused;
  }
  // What was printed must have arrived: output to a full disk is a failure.
  errno = 0;
  out.flush();
  // A failure from an earlier write also shows here, perhaps with errno still 0, and then no
  // reason is named.
  if (!out) {
    const int error = errno;
    err << "tavirn: "
        << (error != 0 ? Fill(Tr("Could not write the output: {1}."), {SystemReason(error)})
                       : std::string(Tr("Could not write the output.")))
        << " "
        << (saved ? Tr("The image was saved all the same.")
                  : Tr("Send the output where it can be written, then run the command again."))
        << "\n";
    return kExitRefused;
  }
  return status;
}

}  // namespace tavirn
