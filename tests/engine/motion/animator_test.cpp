/*
 * Plays animator states on a small panel and reads the values they leave on its objects. The
 * fixture puts JSON together, builds the panel from it and keeps references to the panel and its
 * animator; the tests then advance time and compare scale, alpha, colour and activity. Simple
 * tests use whole frames of a sixtieth of a second, while those about leftover time pass one long
 * frame straight to the frame loop.
 */
#include "engine/motion/animator.h"

#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/core/time.h"
#include "engine/frame_loop.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "support/scene_test.h"

namespace glamlet {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class AnimatorTest : public SceneTest {
 protected:
  // The text goes inside the animator's braces, so it must be a list of members without braces of
  // its own.
  void BuildPanel(const std::string& animator) {
    panel_ = Build(R"({"name": "Panel", "children": [{"name": "bg", "size": 10, "image": true},
        {"name": "Star1"}, {"name": "Star2"}], "animator": {)" +
                   animator + "}}");
    animator_ = panel_->Get<Animator>();
  }
  // Settings are put before "start", so text that is not empty must end in a comma.
  void BuildWindow(const std::string& settings = "") {
    BuildPanel(settings + R"("start": "Open", "states": {
        "Open": {"tracks": {"bg:scale": [[0, 0], [1, 1, "in_quad"]]}, "events": [[0.5, "Chime"]]},
        "Close": {"tracks": {"alpha": [[0, 1], [1, 0]], ".:active": [[0, true], [1, false]]}}})");
  }
  float Scale() const { return panel_->Find("bg")->scale().x; }
  float Alpha(std::string_view path) const { return panel_->Find<CanvasGroup>(path)->alpha(); }

  Ref<Object> panel_;
  Ref<Animator> animator_;
};

TEST_F(AnimatorTest, PosesAtOnceAndLetsGoWhenTheStateEnds) {
  BuildWindow();
  EXPECT_EQ(Scale(), 0);
  RunFor(0.5);
  // Halfway through the second, in-quad gives 0.5 * 0.5 = 0.25.
  EXPECT_NEAR(Scale(), 0.25f, 1e-4);
  RunFor(0.5);
  EXPECT_EQ(Scale(), 1);
  // Once the state has ended, a value set from outside must survive the next frame.
  panel_->Find("bg")->SetScale(3);
  Step();
  EXPECT_EQ(Scale(), 3);
  EXPECT_THROW(animator_->Play("Opne"), Error);
  EXPECT_THROW(animator_->OnEvent("Chim", NoOwner(), [] {}), Error);
}

TEST_F(AnimatorTest, StandsStillWhileDisabledAndStartsOverWhenShownAgain) {
  BuildWindow();
  RunFor(0.25);
  animator_->SetEnabled(false);
  RunFor(2);
  animator_->SetEnabled(true);
  RunFor(0.25);
  // The two quarter seconds add up to 0.5 s, again a scale of 0.25; the two seconds spent disabled
  // do not count.
  EXPECT_NEAR(Scale(), 0.25f, 1e-4);
  // The copy starts its own state from the beginning and leaves the original's progress alone.
  EXPECT_EQ(Scene::Root().AddCopyOf(*panel_)->Find("bg")->scale().x, 0);
  EXPECT_NEAR(Scale(), 0.25f, 1e-4);

  panel_->SetActive(false);
  panel_->SetActive(true);
  EXPECT_EQ(Scale(), 0);
}

TEST_F(AnimatorTest, AStateCutShortLeavesNothingHalfDone) {
  BuildWindow();
  RunFor(0.25);
  animator_->Play("Close");
  // Leaving "Open" early puts its tracks at their last keys, so the scale jumps to 1.
  EXPECT_EQ(Scale(), 1);
  RunFor(0.5);
  // Playing the same state again restarts it, so the panel stays active for another 60 frames
  // instead of the 30 that were left.
  animator_->Play("Close");
  Step(59);
  EXPECT_TRUE(panel_->active());
  Step();
  EXPECT_FALSE(panel_->active());
}

TEST_F(AnimatorTest, OnlyRealTimeRunsWhileGameTimeStands) {
  Time::SetScale(0);
  for (const bool real_time : {false, true}) {
    BuildWindow(fmt::format(R"("real_time": {}, )", real_time));
    RunFor(1);
    EXPECT_EQ(Scale(), real_time ? 1 : 0);
  }
}

TEST_F(AnimatorTest, StaggersSiblingsAndDrivesEachKindOfValue) {
  // At 0.75 s Star1 is at 0.75, while Star2, which starts 0.5 s later, is at 0.25. The width has a
  // single key at 1 s, yet its value already holds before that time.
  BuildPanel(R"("start": "A", "states": {"A": {"tracks": {
      "Star*:alpha": {"stagger": 0.5, "keys": [[0, 0], [1, 1]]},
      "bg:shift": [[0, [2, 4]]], "bg:width": [[1, 30]], "bg:fill": [[0, 0], [1, 1]],
      "bg:color": [[0, "#000"], [1, "#f00"]]}}})");
  RunFor(0.75);
  EXPECT_NEAR(Alpha("Star1"), 0.75f, 1e-4);
  EXPECT_NEAR(Alpha("Star2"), 0.25f, 1e-4);
  const Ref<Image> image = panel_->Find<Image>("bg");
  EXPECT_EQ(image->object().canvas_position(), Vec2(2, 4));
  EXPECT_EQ(image->object().size(), Vec2(30, 10));
  EXPECT_NEAR(image->fill(), 0.75f, 1e-4);
  EXPECT_NEAR(image->color().r, 0.75f, 1e-4);
  EXPECT_EQ(image->color().g, 0);

  // The track must go on for Star2 when its sibling is gone; Star2 ends at 0.5 + 1 = 1.5 s.
  panel_->Find("Star1")->Destroy();
  RunFor(0.75);
  EXPECT_EQ(Alpha("Star2"), 1);
}

TEST_F(AnimatorTest, LeadsOnAndLoopsWithoutLosingTimeOrEvents) {
  BuildPanel(R"("start": "Open", "states": {"Open": {"length": 0.025, "then": "Idle"},
      "Idle": {"loop": true, "tracks": {"bg:scale": [[0, 0], [0.03, 3]]},
               "events": [[0.03, "Beat"], [0, "Beat"]]}})");
  int beats = 0;
  animator_->OnEvent("Beat", NoOwner(), [&] { ++beats; });
  // "Open" uses 0.025 s of the frame and hands 0.075 s to "Idle", whose length of 0.03 s comes
  // from its last key. Beats fall at 0, at the end and start of the first repeat, and at those of
  // the second: five. The remaining 0.015 s is half a loop, a scale of 1.5.
  FrameLoop::Step(0.1);
  EXPECT_EQ(beats, 5);
  EXPECT_NEAR(Scale(), 1.5f, 1e-3);
}

TEST_F(AnimatorTest, AHandlerMayPlayAnotherStateOrDestroyThePanel) {
  BuildPanel(
      R"("start": "A", "states": {"A": {"loop": true, "events": [[0.01, "Next"], [0.02, "Late"]]},
      "B": {"loop": true, "events": [[0.01, "Quit"], [0.02, "Late"]]}})");
  animator_->OnEvent("Next", animator_.get(), [this] { animator_->Play("B"); });
  animator_->OnEvent("Quit", animator_.get(), [this] { panel_->Destroy(); });
  animator_->OnEvent("Late", NoOwner(), [] { ADD_FAILURE() << "An abandoned state went on"; });
  // "Next" switches to "B" at 0.01 s, and the rest of this frame is not spent on "B"; otherwise
  // "Quit" would already have destroyed the panel.
  FrameLoop::Step(0.1);
  EXPECT_TRUE(panel_);
  FrameLoop::Step(0.1);
  EXPECT_FALSE(panel_);
}

TEST_F(AnimatorTest, RefusesWrongStates) {
  // Each case pairs a faulty set of states with a part of the message expected. The start is "A"
  // throughout, so the last case fails for naming a state that is not there.
  const std::pair<std::string, std::string> cases[] = {
      {R"("A": {"tracks": {"gb:scale": [[0, 1]]}})", "A: gb:scale: no such child"},
      {R"("A": {"tracks": {"bg:size": [[0, 1]]}})", "no such property as 'size'"},
      {R"("A": {"tracks": {"Star*:fill": [[0, 1]]}})", "Star1' has no"},
      {R"("A": {"tracks": {"scale": [[0, 1, "wobbly"]]}})", "no such ease"},
      {R"("A": {"tracks": {"scale": [[1, 1], [0, 1]]}})", "out of order"},
      {R"("A": {"tracks": {"scale": [0, 1]}})", "expected [time, value]"},
      {R"("A": {"tracks": {"scale": []}})", "needs a key"},
      {R"("A": {"length": 1, "then": "B"})", "no such state as 'B'"},
      {R"("A": {"length": 1, "events": [[2, "Late"]]})", "after the state's end"},
      {R"("A": {"loop": true})", "needs a length"},
      {R"("B": {})", "has no state 'A'"},
  };
  for (const auto& wrong : cases) {
    EXPECT_THAT([&] { BuildPanel(R"("start": "A", "states": {)" + wrong.first + "}"); },
                ThrowsMessage<Error>(HasSubstr(wrong.second)));
  }
}

}  // namespace
}  // namespace glamlet
