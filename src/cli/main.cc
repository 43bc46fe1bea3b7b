// Starts the command line alone: Tavirn without its window, which loads no
// window toolkit at all, for scripts and servers.

#include <iostream>
#include <optional>

#include "cli/command_line.h"
#include "words/catalog.h"

int main(int argc, char* argv[]) {
  const std::optional<tavirn::CommandLine> line =
      tavirn::StartCommandLine(argc, argv, "tavirn-cli", std::cerr);
  if (!line) return tavirn::kExitMistake;
  if (line->action == tavirn::CommandLine::Action::kWindow) {
    std::cerr << "tavirn: "
              << tavirn::Tr(
                     "tavirn-cli has no window: give --show, --set or --help with the "
                     "image, or start tavirn for the window.")
              << "\n"
              << tavirn::HelpHint(line->program) << "\n";
    return tavirn::kExitMistake;
  }
  return tavirn::RunCommandLine(*line, std::cout, std::cerr);
}
