// Tavirn's command line: open the window, or show or change an image's
// starters without one. Nothing here needs a window toolkit or a display.

#ifndef TAVIRN_CLI_COMMAND_LINE_H_
#define TAVIRN_CLI_COMMAND_LINE_H_

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tavirn {

// What one --set asks of one slot; texts as typed, judged by the save.
struct SlotChange {
  std::size_t slot = 0;  // 0..2
  std::optional<std::string> species;
  std::optional<std::string> level;
  std::optional<std::string> item;
};

struct CommandLine {
  enum class Action { kWindow, kHelp, kVersion, kShow, kSave };
  Action action = Action::kWindow;
  std::vector<std::string> files;  // kWindow: the files named, if any.
  std::string image;               // kShow and kSave.
  std::vector<SlotChange> changes;
  bool update_lab = false;
  bool update_rival = false;
  bool force = false;
  bool json = false;  // kShow: as one JSON document.
  std::optional<std::string> patch;
  std::string program = "tavirn";  // As the user starts it, for the help hint.
};

// The command line `args` (without the program's name) asks for, or a
// message that says what is wrong with it.
struct ParsedCommandLine {
  CommandLine line;
  std::string mistake;  // Empty when the command line is sound.
};
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

// "Try "PROGRAM --help" for more.", said after a mistake.
std::string HelpHint(const std::string& program);

// The start both programs make, `program` as the user starts it: the
// language the environment names, as gettext reads it, then the arguments
// of `argv` read. The command line they ask for; none after a mistake in
// them, which is told on `err` with where to read more.
std::optional<CommandLine> StartCommandLine(int argc, char* argv[], const std::string& program,
                                            std::ostream& err);

// Exit statuses.
inline constexpr int kExitDone = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitMistake = 2;

// Carries out every action but kWindow, printing results on `out` and
// messages on `err`. Returns the exit status.
int RunCommandLine(const CommandLine& line, std::ostream& out, std::ostream& err);

}  // namespace tavirn

#endif  // TAVIRN_CLI_COMMAND_LINE_H_
