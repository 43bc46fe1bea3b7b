// Crafted images that keep a load's searches as busy as they can: every
// byte a pointer, a table entry or the start of a compressed picture, and
// tables that fit but for their last entry. For the benchmark of the
// slowest loads and for the tests that show the work stays bounded.

#ifndef TAVIRN_TESTS_SUPPORT_CRAFTED_IMAGE_H_
#define TAVIRN_TESTS_SUPPORT_CRAFTED_IMAGE_H_

#include <functional>
#include <vector>

#include "support/temp_image.h"

namespace tavirn::test {

struct Crafted {
  const char* name;
  std::function<void(Bytes&)> fill;  // Fills bytes of any size.
};

const std::vector<Crafted>& CraftedCases();

// Polished Crystal's header, and its lab away from its releases' places, so
// that the searches for its rival's team and its pictures go through the
// crafted bytes.
void AddWhatPolishedSearchesNeed(Bytes& bytes);

// What every search needs found before it goes on, put away from the
// English places (so the image must hold 4 MiB): the scripts, before the
// rival's team is looked for; the trainer class table, before the
// evolutions are; the base stats and the bank fix, before the picture
// pointers are. The evolution table is damaged, so that its search goes on
// through the crafted bytes, and nothing fits where the English releases
// keep their tables, so that every table is searched for.
void AddWhatSearchesNeed(Bytes& bytes);

// Makes the rival's class table that AddWhatSearchesNeed wrote no table, so
// that a search for one goes on through the crafted bytes.
void RemoveTwoByteClassTable(Bytes& bytes);

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_SUPPORT_CRAFTED_IMAGE_H_
