/*
 * Checks mastering by ratios and bounds, since levelling rescales the samples that go in.
 */
#include "bake/audio/mastering.h"

#include <gtest/gtest.h>

namespace glamlet {
namespace {

TEST(MasteringTest, LaysALoopsTailOverItsStart) {
  // The fourth frame lies past the loop's 3, so it is added to the first: 1 + 0.5 = 1.5 on the
  // left, 1 + 0 on the right.
  const Recording loop = MasterLoop({{1, 1}, {1, 1}, {1, 1}, {0.5f, 0}}, 3, 0);
  ASSERT_EQ(loop.size(), 3);
  EXPECT_FLOAT_EQ(loop[0].left, 1.5f * loop[1].left);
  EXPECT_FLOAT_EQ(loop[0].right, loop[1].right);
}

TEST(MasteringTest, LevelsQuietAndLoudAlikeAndNeverClips) {
  const auto level = [](float input, float gain_db) {
    return MasterOneShot(Recording(FramesIn(1), {input, input}), gain_db).front().left;
  };
  EXPECT_NEAR(level(0.001f, 0), level(3, 0), 0.001);
  EXPECT_NEAR(level(1, -6), level(1, 0) / 2, 0.001);
  EXPECT_LT(level(1, 40), 1);

  Recording spike(FramesIn(1), {0.0001f, 0.0001f});
  spike[0].left = 1;
  EXPECT_LT(MasterLoop(spike, spike.size(), 0).front().left, 1);
}

}  // namespace
}  // namespace glamlet
