/*
 * Forks a child that runs the setup and then the function, and carries the text of either back to
 * the parent through a pipe; the child's exit status tells a result from a reason for failure.
 */
#include "support/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace tavirn::test {

namespace {

void WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

std::string RunInChild(const std::function<std::string()>& setup,
                       const std::function<std::string()>& f) {
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) throw std::runtime_error("pipe failed");
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    ::close(pipe_fds[0]);
    if (const std::string failed = setup(); !failed.empty()) {
      WriteAll(pipe_fds[1], failed);
      ::_exit(1);
    }
    WriteAll(pipe_fds[1], f());
    ::_exit(0);
  }
  ::close(pipe_fds[1]);
  std::string result;
  char buffer[4096];
  // Reading to the end comes before waitpid: a child with more text than the pipe holds blocks in
  // write until the parent drains it.
  for (ssize_t n; (n = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, n);
  ::close(pipe_fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("the child's part failed: " + result);
  }
  return result;
}

}  // namespace tavirn::test
