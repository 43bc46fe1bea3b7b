// Starts Tavirn and one or more yardstick windows by turns on an X display,
// and for each measures the time from starting the process to its window on
// screen (mapped and drawn: the first damage to its contents), and its
// resident memory once the window is up and idle. Prints the medians and
// Tavirn's against each yardstick's; the goal is at most 1.05 for both.
//
// Usage: startup_bench RUNS TAVIRN YARDSTICK...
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

Sample Measure(Display* display, const char* program) {
  char* argv[] = {const_cast<char*>(program), nullptr};
  const Clock::time_point start = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0) {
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

// The name a program is reported under: its file name.
std::string NameOf(const char* path) {
  std::string name = path;
  const std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

int main(int argc, char* argv[]) {
  const int runs = argc > 3 ? std::atoi(argv[1]) : 0;
  if (runs <= 0) {
    std::fprintf(stderr, "usage: %s RUNS TAVIRN YARDSTICK...\n", argv[0]);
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

  const std::vector<const char*> programs(argv + 2, argv + argc);
  std::vector<std::vector<double>> times(programs.size());
  std::vector<std::vector<double>> memory(programs.size());
  for (const char* program : programs) Measure(display, program);  // Warm the disk cache.
  for (int run = 0; run < runs; ++run) {
    for (std::size_t which = 0; which < programs.size(); ++which) {
      Sample sample = Measure(display, programs[which]);
      times[which].push_back(sample.milliseconds);
      memory[which].push_back(sample.resident_mib);
    }
  }
  for (std::size_t which = 0; which < programs.size(); ++which) {
    std::printf("%-14s  to window %7.1f ms   resident %6.1f MiB   (median of %d)\n",
                NameOf(programs[which]).c_str(), Median(times[which]), Median(memory[which]), runs);
  }
  for (std::size_t which = 1; which < programs.size(); ++which) {
    std::printf("against %-14s  time %.3f   memory %.3f   (goal: at most 1.05 each)\n",
                NameOf(programs[which]).c_str(), Median(times[0]) / Median(times[which]),
                Median(memory[0]) / Median(memory[which]));
  }
  XCloseDisplay(display);
  return 0;
}
