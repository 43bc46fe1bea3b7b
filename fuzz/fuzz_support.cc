/*
 * Lends inputs to path-taking readers through a small pool of files, created on demand, kept open
 * and rewritten in place; a failed creation or write, or a broken property, aborts.
 */
#include "fuzz/fuzz_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace tavirn::fuzz {

namespace {

struct Scratch {
  std::string path;
  // Stays -1 until the file exists; reuse and removal both test it.
  int fd = -1;
};

std::array<Scratch, 8> scratch_files;

void RemoveScratchFiles() {
  for (const Scratch& made : scratch_files) {
    if (made.fd >= 0) ::unlink(made.path.c_str());
  }
}

Scratch& TheScratch(std::size_t which) {
  if (which >= scratch_files.size()) std::abort();
  Scratch& scratch = scratch_files[which];
  if (scratch.fd >= 0) return scratch;
  // A static initializer runs once, so even eight files register one handler.
  static const bool removed_at_exit = std::atexit(RemoveScratchFiles) == 0;
  (void)removed_at_exit;
  scratch.path = (std::filesystem::temp_directory_path() / "tavirn-fuzz-XXXXXX").string();
  // Fills in the X's inside `path` itself, which then holds the real name.
  scratch.fd = ::mkstemp(scratch.path.data());
  if (scratch.fd < 0) {
    std::perror("tavirn fuzz: cannot make a scratch file");
    std::abort();
  }
  return scratch;
}

}  // namespace

const std::string& ScratchFile(std::span<const std::uint8_t> bytes, std::size_t which) {
  Scratch& scratch = TheScratch(which);
  const auto size = static_cast<off_t>(bytes.size());
  // Cutting to 0 drops the previous input: 3 bytes after 10 leave 3.
  if (::ftruncate(scratch.fd, 0) != 0 || ::ftruncate(scratch.fd, size) != 0 ||
      (size > 0 && ::pwrite(scratch.fd, bytes.data(), bytes.size(), 0) != size)) {
    std::perror("tavirn fuzz: cannot write the scratch file");
    std::abort();
  }
  return scratch.path;
}

void Check(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "tavirn fuzz: property does not hold: %s\n", property);
  std::abort();
}

}  // namespace tavirn::fuzz
