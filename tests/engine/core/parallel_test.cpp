/*
 * Checks that ParallelFor runs each item exactly once, returns only when all are done, and
 * survives an item that throws.
 */
#include "engine/core/parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace nayvo {
namespace {

TEST(ParallelFor, RunsEveryItemOnceInBatchAfterBatch) {
  for (const size_t count : {0, 1, 2, 7, 1000}) {
    for (int batch = 0; batch < 50; ++batch) {
      // The counters live for one batch only, so an item that ran late would write to freed
      // memory.
      std::vector<std::atomic<int>> runs(count);
      ParallelFor(count, [&](size_t i) { ++runs[i]; });
      for (size_t i = 0; i < count; ++i) ASSERT_EQ(runs[i], 1) << "item " << i << " of " << count;
    }
  }
}

TEST(ParallelFor, ThrowsWhatAnItemThrewOnceTheOthersAreDone) {
  std::atomic<int> finished = 0;
  const auto work = [&](size_t i) {
    if (i == 3) throw std::runtime_error("item 3");
    ++finished;
  };
  EXPECT_THROW(ParallelFor(100, work), std::runtime_error);
  // One of the 100 items threw before counting.
  EXPECT_EQ(finished, 99);
  ParallelFor(10, [&](size_t) { ++finished; });
  EXPECT_EQ(finished, 109) << "the helpers still serve";
}

}  // namespace
}  // namespace nayvo
