// The message of the StarterError a piece of code throws, for tests that
// check what the user is told.

#ifndef TAVIRN_TESTS_SUPPORT_ERROR_OF_H_
#define TAVIRN_TESTS_SUPPORT_ERROR_OF_H_

#include <gtest/gtest.h>

#include <string>

#include "edit/starter_error.h"

namespace tavirn::test {

// Runs `f`, expects a StarterError and returns its message.
template <typename F>
std::string ErrorOf(F f) {
  try {
    f();
  } catch (const Refusal& e) {
    return e.what();
  }
  ADD_FAILURE() << "no StarterError";
  return {};
}

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_SUPPORT_ERROR_OF_H_
