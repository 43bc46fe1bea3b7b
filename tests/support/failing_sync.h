// Runs a piece of a test in a child process whose every fsync and
// fdatasync fails with "Input/output error", as on a disk that takes the
// writes but cannot confirm them: the writes themselves go through.

#ifndef TAVIRN_TESTS_SUPPORT_FAILING_SYNC_H_
#define TAVIRN_TESTS_SUPPORT_FAILING_SYNC_H_

#include <functional>
#include <string>

namespace tavirn::test {

// What `f` returns, run as described above.
std::string RunWithFailingSync(const std::function<std::string()>& f);

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_SUPPORT_FAILING_SYNC_H_
