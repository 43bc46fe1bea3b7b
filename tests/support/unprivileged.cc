/*
 * Runs a function through RunInChild, after a first step that gives up root.
 */
#include "support/unprivileged.h"

#include <grp.h>
#include <unistd.h>

#include "support/child_process.h"

namespace tavirn::test {

namespace {

constexpr uid_t kNobody = 65534;

}  // namespace

std::string RunUnprivileged(const std::function<std::string()>& f) {
  return RunInChild(
      [] {
        // The groups go before the user: once setuid has given up root, the process may no longer
        // change them.
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
          return std::string("could not drop to an unprivileged user");
        }
        return std::string();
      },
      f);
}

}  // namespace tavirn::test
