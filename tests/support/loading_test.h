// A test that writes images to a file of its own and loads them as the
// window does.

#ifndef TAVIRN_TESTS_SUPPORT_LOADING_TEST_H_
#define TAVIRN_TESTS_SUPPORT_LOADING_TEST_H_

#include <gtest/gtest.h>

#include <string>

#include "edit/image_summary.h"
#include "support/temp_image.h"

namespace tavirn::test {

class LoadingTest : public ::testing::Test {
 protected:
  ImageSummary Load(const Bytes& bytes) {
    WriteFile(path_, bytes);
    return InspectImage(path_);
  }

  TempDir dir_;
  std::string path_ = dir_.File("image.gbc");
};

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_SUPPORT_LOADING_TEST_H_
