// A test that writes images to a file of its own and finds their starters,
// with the rival's team, as a load does, without the rest of the load.

#ifndef TAVIRN_TESTS_SUPPORT_FINDING_TEST_H_
#define TAVIRN_TESTS_SUPPORT_FINDING_TEST_H_

#include <gtest/gtest.h>

#include <string>

#include "game/starters/starter_places.h"
#include "image/image_file.h"
#include "support/temp_image.h"

namespace tavirn::test {

class FindingTest : public ::testing::Test {
 protected:
  StarterPlaces Find(const Bytes& bytes) {
    WriteFile(path_, bytes);
    ImageFile image(path_, ImageFile::Mode::kRead);
    return FindStarters(image);
  }

  TempDir dir_;
  std::string path_ = dir_.File("image.gbc");
};

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_SUPPORT_FINDING_TEST_H_
