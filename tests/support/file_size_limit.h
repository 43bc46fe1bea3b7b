// A limit on the size of the files this process writes, for as long as the
// object lives: writes past it fail with "File too large", as they would on
// a failing or full disk.

#ifndef TAVIRN_TESTS_SUPPORT_FILE_SIZE_LIMIT_H_
#define TAVIRN_TESTS_SUPPORT_FILE_SIZE_LIMIT_H_

#include <sys/resource.h>

#include <csignal>
#include <stdexcept>

namespace tavirn::test {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    if (::getrlimit(RLIMIT_FSIZE, &saved_) != 0) throw std::runtime_error("getrlimit failed");
    // Without this the first write past the limit would end the process.
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved_;
    limited.rlim_cur = bytes;
    if (::setrlimit(RLIMIT_FSIZE, &limited) != 0) throw std::runtime_error("setrlimit failed");
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, old_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  struct rlimit saved_ {};
  void (*old_handler_)(int) = nullptr;
};

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_SUPPORT_FILE_SIZE_LIMIT_H_
