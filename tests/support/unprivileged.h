// Runs a piece of a test as a user whom file permissions apply to, so that
// a test of a refusal shows something when the tests run as root: in a
// child process that drops to the unprivileged user "nobody" first, when
// it is root.

#ifndef TAVIRN_TESTS_SUPPORT_UNPRIVILEGED_H_
#define TAVIRN_TESTS_SUPPORT_UNPRIVILEGED_H_

#include <functional>
#include <string>

namespace tavirn::test {

// What `f` returns, run as described above. Files and folders the child
// needs must be open to other users.
std::string RunUnprivileged(const std::function<std::string()>& f);

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_SUPPORT_UNPRIVILEGED_H_
