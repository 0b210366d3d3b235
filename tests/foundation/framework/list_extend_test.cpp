/*
 * Shuffles {1, 2, 3} 12000 times from a fixed seed and counts the resulting orders: six must turn
 * up, each within 150 of its even share, 12000 / 6 = 2000.
 */
#include "foundation/framework/list_extend.h"

#include <map>

#include <gtest/gtest.h>

namespace glamlet {
namespace {

TEST(ListExtendTest, EveryOrderIsEquallyLikely) {
  Random::Seed(1);
  std::map<std::vector<int>, int> times_seen;
  for (int round = 0; round < 12000; ++round) {
    std::vector list{1, 2, 3};
    ++times_seen[ListExtensions::ShuffleList(list)];
    ASSERT_TRUE(ListExtend::Shuffle(list).empty());
  }
  EXPECT_EQ(times_seen.size(), 6u);
  for (const auto& [order, times] : times_seen) EXPECT_NEAR(times, 2000, 150);
}

}  // namespace
}  // namespace glamlet
