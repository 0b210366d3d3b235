/*
 * Checks that nested stopwatches print as an indented tree, with figures just for those that have
 * run.
 */
#include "foundation/resources/profiler.h"

#include <gmock/gmock.h>

#include "engine/core/error.h"

namespace glamlet::ResourceFramework {
namespace {

TEST(ProfilerTest, ListsItsTreeWithTheStopwatchesThatHaveRun) {
  Profiler root = Profiler::Create("load");
  // This reference is used after "decode" joins the root, so adding a child must not move those
  // already there.
  Profiler& read = root.CreateChild("open").CreateChild("read");
  root.CreateChild("decode");
  read.Start();
  read.Stop();
  EXPECT_THROW(read.Stop(), Error);
  EXPECT_THAT(
      root.ToString(),
      testing::ContainsRegex(R"(read \[Count: 1, Time: [0-9.]+毫秒    [0-9.]+秒    [0-9.]+分\])"));
  root.Reset();
  EXPECT_EQ(root.ToString(), "\nload\n|--open\n|  |--read\n|--decode");
}

}  // namespace
}  // namespace glamlet::ResourceFramework
