// A whole load on each path the processor's scans can take: the searches
// built on the scans must find alike on every processor.

#ifndef TAVIRN_TESTS_SUPPORT_LOAD_ON_EACH_PATH_H_
#define TAVIRN_TESTS_SUPPORT_LOAD_ON_EACH_PATH_H_

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "edit/image_summary.h"
#include "game/search/search_work.h"
#include "image/starter_error.h"
#include "support/each_path.h"
#include "support/same_load.h"

namespace tavirn::test {

// Loads the image at `path` on each path and expects every load to end as
// the widest path's load does: finding the same, or refused in the same
// words, for the same work.
inline void ExpectLoadAlikeOnEachPath(const std::string& path) {
  struct Ending {
    std::optional<ImageSummary> summary;
    std::string refusal;
    SearchWork work;
  };
  std::optional<Ending> widest;
  OnEachPath([&] {
    Ending ending;
    ThisThreadsSearchWork() = {};
    try {
      ending.summary = InspectImage(path);
    } catch (const StarterError& error) {
      ending.refusal = error.what();
    }
    ending.work = ThisThreadsSearchWork();
    if (!widest) {
      widest = std::move(ending);
      return;
    }
    EXPECT_EQ(ending.refusal, widest->refusal);
    ASSERT_EQ(ending.summary.has_value(), widest->summary.has_value());
    if (ending.summary) {
      EXPECT_TRUE(SameLoad(*ending.summary, *widest->summary));
    }
    EXPECT_EQ(ending.work.records, widest->work.records);
    EXPECT_EQ(ending.work.tables, widest->work.tables);
    EXPECT_EQ(ending.work.pictures, widest->work.pictures);
  });
}

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_SUPPORT_LOAD_ON_EACH_PATH_H_
