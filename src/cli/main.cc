// Starts the command line alone: Tavirn without its window, which loads no
// window toolkit at all, for scripts and servers.

#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "words/catalog.h"

namespace {
constexpr const char* kProgram = "tavirn-cli";
}  // namespace

int main(int argc, char* argv[]) {
  // The language the environment names, as gettext reads it.
  tavirn::SetLanguage(tavirn::EnvironmentLanguages());
  const std::vector<std::string> args(argv + 1, argv + argc);
  const tavirn::ParsedCommandLine parsed = tavirn::ParseCommandLine(args);
  if (!parsed.mistake.empty()) {
    std::cerr << "tavirn: " << parsed.mistake << "\n" << tavirn::HelpHint(kProgram) << "\n";
    return tavirn::kExitMistake;
  }
  if (parsed.line.action == tavirn::CommandLine::Action::kWindow) {
    std::cerr << "tavirn: "
              << tavirn::Tr(
                     "tavirn-cli has no window: give --show, --set or --help with the "
                     "image, or start tavirn for the window.")
              << "\n"
              << tavirn::HelpHint(kProgram) << "\n";
    return tavirn::kExitMistake;
  }
  tavirn::CommandLine line = parsed.line;
  line.program = kProgram;
  return tavirn::RunCommandLine(line, std::cout, std::cerr);
}
