// Runs a piece of a test in a child process of its own, so that what the
// piece changes about its process (its user, the system calls it may make)
// ends with it.

#ifndef TAVIRN_TESTS_SUPPORT_CHILD_PROCESS_H_
#define TAVIRN_TESTS_SUPPORT_CHILD_PROCESS_H_

#include <functional>
#include <string>

namespace tavirn::test {

// What `f` returns, run in a child once `setup` has run there. `setup`
// returns why it failed, or an empty text; a child that fails, or whose
// setup does, throws std::runtime_error here with the reason.
std::string RunInChild(const std::function<std::string()>& setup,
                       const std::function<std::string()>& f);

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_SUPPORT_CHILD_PROCESS_H_
