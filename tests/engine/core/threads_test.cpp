/*
 * Checks the parallel loop on an empty, a single and a large range, and that an exception thrown
 * in its body reaches the caller.
 */
#include "engine/core/threads.h"

#include <atomic>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/error.h"

namespace glamlet {
namespace {

TEST(ThreadTest, AParallelLoopCallsEachIndexOnceAndPassesOnAFailure) {
  for (const size_t count : {0, 1, 1000}) {
    // The counters are atomic because calls for different indices may run on different threads.
    std::vector<std::atomic<int>> calls(count);
    ForEachInParallel(count, [&](size_t index) { ++calls[index]; });
    for (size_t index = 0; index < count; ++index) ASSERT_EQ(calls[index], 1) << index;
  }
  EXPECT_THROW(ForEachInParallel(100,
                                 [](size_t index) {
                                   if (index == 7) throw Error("Index {} failed", index);
                                 }),
               Error);
}

}  // namespace
}  // namespace glamlet
