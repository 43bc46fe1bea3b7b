// Starts Tavirn and one or more yardstick windows by turns on an X display,
// and for each measures the time from starting the process to its window on
// screen (mapped and drawn: the first damage to its contents), and its
// resident memory once the window is up and idle. Prints the medians and
// each Tavirn's against each yardstick's, beside the goal: at most 1.10 for
// both, in every language, its words built in.
//
// Usage: startup_bench RUNS TAVIRN... -- YARDSTICK...
// A program given as PATH@LANGUAGE starts in that language (LANGUAGE and
// LANG set for it), as Tavirn@de starts in German.
// Needs a display; bench/startup-compare builds everything and runs it under
// a virtual one.

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <spawn.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
  double milliseconds = 0;
  double resident_mib = 0;
};

double ResidentMiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kib = 0;
      status >> kib;
      return kib / 1024;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

// Waits up to `timeout` for an event; false when none came.
bool WaitForEvent(Display* display, XEvent* event, Clock::duration timeout) {
  const Clock::time_point end = Clock::now() + timeout;
  while (XPending(display) == 0) {
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(end - Clock::now());
    if (left.count() <= 0) return false;
    fd_set fds;
    FD_ZERO(&fds);
    FD_SET(ConnectionNumber(display), &fds);
    timeval tv{static_cast<time_t>(left.count() / 1000000),
               static_cast<suseconds_t>(left.count() % 1000000)};
    select(ConnectionNumber(display) + 1, &fds, nullptr, nullptr, &tv);
  }
  XNextEvent(display, event);
  return true;
}

int damage_event = 0;  // The Damage extension's first event number.

// A program to start, and the language it starts in ("" for the one the
// environment gives).
struct Program {
  std::string path;
  std::string language;
};

Program ProgramOf(const std::string& argument) {
  const std::size_t at = argument.rfind('@');
  if (at == std::string::npos) return {argument, ""};
  return {argument.substr(0, at), argument.substr(at + 1)};
}

// The environment with the program's language, where it has one.
std::vector<std::string> EnvironmentFor(const Program& program) {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string text = *variable;
    if (!program.language.empty() &&
        (text.rfind("LANGUAGE=", 0) == 0 || text.rfind("LANG=", 0) == 0 ||
         text.rfind("LC_ALL=", 0) == 0 || text.rfind("LC_MESSAGES=", 0) == 0)) {
      continue;
    }
    variables.push_back(text);
  }
  if (!program.language.empty()) {
    variables.push_back("LANGUAGE=" + program.language);
    variables.push_back("LANG=" + program.language + "_" + program.language + ".UTF-8");
  }
  return variables;
}

Sample Measure(Display* display, const Program& program_given) {
  const char* program = program_given.path.c_str();
  char* argv[] = {const_cast<char*>(program), nullptr};
  std::vector<std::string> variables = EnvironmentFor(program_given);
  std::vector<char*> env;
  for (std::string& variable : variables) env.push_back(variable.data());
  env.push_back(nullptr);
  const Clock::time_point start = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, program, nullptr, nullptr, argv, env.data()) != 0) {
    std::fprintf(stderr, "cannot start %s\n", program);
    std::exit(1);
  }
  Sample sample;
  XEvent event;
  for (;;) {
    if (!WaitForEvent(display, &event, std::chrono::seconds(20))) {
      std::fprintf(stderr, "%s showed no window\n", program);
      std::exit(1);
    }
    // The first top-level window mapped that is not a menu or a tooltip...
    if (event.type == MapNotify && !event.xmap.override_redirect) break;
  }
  // ... and the first time it draws into it.
  Damage damage = XDamageCreate(display, event.xmap.window, XDamageReportNonEmpty);
  for (;;) {
    if (!WaitForEvent(display, &event, std::chrono::seconds(20))) {
      std::fprintf(stderr, "%s drew nothing\n", program);
      std::exit(1);
    }
    if (event.type == damage_event + XDamageNotify) break;
  }
  sample.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  XDamageDestroy(display, damage);
  // Let it finish painting and settle before reading its memory.
  while (WaitForEvent(display, &event, std::chrono::milliseconds(300))) {
  }
  sample.resident_mib = ResidentMiB(pid);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  return sample;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The name a program is reported under: its file name, and its language.
std::string NameOf(const Program& program) {
  const std::size_t slash = program.path.rfind('/');
  std::string name = slash == std::string::npos ? program.path : program.path.substr(slash + 1);
  return program.language.empty() ? name : name + " (" + program.language + ")";
}

}  // namespace

int main(int argc, char* argv[]) {
  const int runs = argc > 4 ? std::atoi(argv[1]) : 0;
  std::vector<Program> programs;
  std::size_t tavirns = 0;  // The programs before "--".
  for (int i = 2; i < argc; ++i) {
    if (std::string(argv[i]) == "--") {
      tavirns = programs.size();
    } else {
      programs.push_back(ProgramOf(argv[i]));
    }
  }
  if (runs <= 0 || tavirns == 0 || tavirns == programs.size()) {
    std::fprintf(stderr, "usage: %s RUNS TAVIRN... -- YARDSTICK...\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "no display: run it under xvfb-run -a\n");
    return 1;
  }
  int damage_error = 0;
  if (!XDamageQueryExtension(display, &damage_event, &damage_error)) {
    std::fprintf(stderr, "the display has no Damage extension\n");
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  std::vector<std::vector<double>> times(programs.size());
  std::vector<std::vector<double>> memory(programs.size());
  for (const Program& program : programs) Measure(display, program);  // Warm the disk cache.
  for (int run = 0; run < runs; ++run) {
    for (std::size_t which = 0; which < programs.size(); ++which) {
      Sample sample = Measure(display, programs[which]);
      times[which].push_back(sample.milliseconds);
      memory[which].push_back(sample.resident_mib);
    }
  }
  for (std::size_t which = 0; which < programs.size(); ++which) {
    std::printf("%-16s  to window %7.1f ms   resident %6.1f MiB   (median of %d)\n",
                NameOf(programs[which]).c_str(), Median(times[which]), Median(memory[which]), runs);
  }
  for (std::size_t tavirn = 0; tavirn < tavirns; ++tavirn) {
    for (std::size_t which = tavirns; which < programs.size(); ++which) {
      std::printf("%-16s against %-14s  time %.3f   memory %.3f   (goal: at most 1.10 each)\n",
                  NameOf(programs[tavirn]).c_str(), NameOf(programs[which]).c_str(),
                  Median(times[tavirn]) / Median(times[which]),
                  Median(memory[tavirn]) / Median(memory[which]));
    }
  }
  XCloseDisplay(display);
  return 0;
}
