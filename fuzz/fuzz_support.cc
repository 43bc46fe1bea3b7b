#include "fuzz/fuzz_support.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace tavirn::fuzz {

namespace {

struct Scratch {
  std::string path;
  int fd = -1;
  std::vector<std::uint8_t> now;  // Room to read the file back.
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
  const auto fail = [] {
    std::perror("tavirn fuzz: cannot write the scratch file");
    std::abort();
  };
  // What the file holds now, as the program under test may have changed
  // it: read back, which costs far less than writing it all again.
  struct stat status {};
  if (::fstat(scratch.fd, &status) != 0) fail();
  std::vector<std::uint8_t>& now = scratch.now;
  if (static_cast<std::uint64_t>(status.st_size) != bytes.size()) {
    // Cut to nothing and grown again, the file reads as zeros.
    if (::ftruncate(scratch.fd, 0) != 0 ||
        ::ftruncate(scratch.fd, static_cast<off_t>(bytes.size())) != 0) {
      fail();
    }
    now.assign(bytes.size(), 0);
  } else {
    now.resize(bytes.size());
    if (!now.empty() &&
        ::pread(scratch.fd, now.data(), now.size(), 0) != static_cast<ssize_t>(now.size())) {
      fail();
    }
  }
  // Inputs of megabytes differ from the last one, or from each other's
  // forms, in a few bytes: only the blocks that differ are written.
  constexpr std::size_t kBlock = 4096;
  for (std::size_t at = 0; at < bytes.size(); at += kBlock) {
    const std::size_t length = std::min(kBlock, bytes.size() - at);
    if (std::memcmp(now.data() + at, bytes.data() + at, length) == 0) continue;
    if (::pwrite(scratch.fd, bytes.data() + at, length, static_cast<off_t>(at)) !=
        static_cast<ssize_t>(length)) {
      fail();
    }
  }
  return scratch.path;
}

void Check(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "tavirn fuzz: property does not hold: %s\n", property);
  std::abort();
}

}  // namespace tavirn::fuzz
