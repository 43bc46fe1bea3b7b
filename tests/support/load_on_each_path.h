// A whole load on each path the processor's scans can take: the searches
// built on the scans must find alike on every processor.

#ifndef TAVIRN_TESTS_SUPPORT_LOAD_ON_EACH_PATH_H_
#define TAVIRN_TESTS_SUPPORT_LOAD_ON_EACH_PATH_H_

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "game/search/search_work.h"
#include "support/each_path.h"
#include "support/same_load.h"

namespace tavirn::test {

// Loads the image at `path` on each path and expects every load to end as
// the widest path's load does: finding the same, or refused in the same
// words, for the same work.
inline void ExpectLoadAlikeOnEachPath(const std::string& path) {
  struct Ending {
    LoadOutcome outcome;
    SearchWork work;
  };
  std::optional<Ending> widest;
  OnEachPath([&] {
    ThisThreadsSearchWork() = {};
    Ending ending{LoadOrRefusal(path), {}};
    ending.work = ThisThreadsSearchWork();
    if (!widest) {
      widest = std::move(ending);
      return;
    }
    const LoadOutcome& now = ending.outcome;
    const LoadOutcome& wide = widest->outcome;
    EXPECT_EQ(now.refusal, wide.refusal);
    ASSERT_EQ(now.summary.has_value(), wide.summary.has_value());
    if (now.summary) {
      EXPECT_TRUE(SameLoad(*now.summary, *wide.summary));
    }
    EXPECT_EQ(ending.work.records, widest->work.records);
    EXPECT_EQ(ending.work.tables, widest->work.tables);
    EXPECT_EQ(ending.work.pictures, widest->work.pictures);
  });
}

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_SUPPORT_LOAD_ON_EACH_PATH_H_
