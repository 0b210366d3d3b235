/*
 * Checks the repeating timer of Tools, whose callbacks are noted with the game time since the
 * start, and its conversion of text to a float with a default.
 */
#include "foundation/framework/tools.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "support/scene_test.h"

namespace glamlet {
namespace {

using ToolsTest = SceneTest;

TEST_F(ToolsTest, RepeatIntervalTicksAndThenEnds) {
  // A count of 0 still ticks once, and the tick at once comes on top of the count: 3 gives ticks
  // at 0, 1, 2 and 3 s.
  const struct {
    bool at_once;
    int count;
    const char* expected;
  } cases[] = {{false, 1, "tick1 end1 "},
               {false, 0, "tick1 end1 "},
               {true, 3, "tick0 tick1 tick2 tick3 end3 "}};
  for (const auto& [at_once, count, expected] : cases) {
    std::string calls;
    const auto note = [&calls, start = Time::game()](const char* what) {
      return
          [&calls, start, what] { calls += fmt::format("{}{:.0f} ", what, Time::game() - start); };
    };
    Lumo::Tools::Instance().RepeatInterval(NoOwner(), at_once, count, 1, note("tick"), note("end"));
    RunFor(5);
    EXPECT_EQ(calls, expected);
  }
}

TEST_F(ToolsTest, RepeatIntervalEndsWithItsOwner) {
  const Ref<Object> owner = Scene::Root().AddChild("owner");
  // The single tick destroys the owner, so the end that would follow directly must not run.
  Lumo::Tools::Instance().RepeatInterval(
      owner.get(), false, 1, 1, [&] { owner->Destroy(); }, [] { ADD_FAILURE(); });
  RunFor(2);
  EXPECT_FALSE(owner);
}

TEST_F(ToolsTest, ATextThatIsNoFloatGivesTheDefault) {
  Lumo::Tools& tools = Lumo::Tools::Instance();
  EXPECT_EQ(tools.StringToFloat(7, "-1.5"), -1.5f);
  // "1e99" is well formed but too large for a float, so it gives the default too.
  for (const char* text : {"", "1.5x", "1e99"}) EXPECT_EQ(tools.StringToFloat(7, text), 7) << text;
}

}  // namespace
}  // namespace glamlet
