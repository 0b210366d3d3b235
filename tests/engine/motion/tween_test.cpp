/*
 * Runs tweens and sequences on a box and a panel, and checks the values they set and the order of
 * their callbacks. Callbacks made by the fixture append to one list of notes, so a test can tell
 * what ran, how often and in what order. A tween may have a target and a callback an owner, and
 * several tests destroy one of them midway. Exact timing is checked by counting frames of a
 * sixtieth of a second; one long frame shows what happens when several events fall into it.
 */
#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/core/time.h"
#include "engine/frame_loop.h"
#include "engine/motion/sequence.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/scene_test.h"

namespace glamlet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TweenTest : public SceneTest {
 protected:
  // The action holds the fixture's address and its own copy of the text, so it may run long after
  // this call but not after the test.
  Action Note(std::string note) {
    return [this, note] { notes_.push_back(note); };
  }
  float x() const { return box_->local_position().x; }

  Ref<Object> box_ = Scene::Root().AddChild("box");
  Ref<Component> panel_ = Scene::Root().AddChild("panel")->Add<Component>();
  std::vector<std::string> notes_;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsOnTheExactFrame) {
  const Tween move = MoveToX(box_, 0.1f, 1).After(0.3f).Then(NoOwner(), Note("arrived"));
  Step(17);
  // Frame 17 is the last one of the 18-frame delay. A start read any earlier would miss this jump.
  box_->SetLocalPosition({400.1f, 7});
  Step(31);
  // Frame 48 is half a second into the move: 400.1 - 0.75 * 400 = 100.1.
  EXPECT_NEAR(x(), 100.1f, 0.01f);  // Out-quad covers three quarters in half the time.
  Step(29);
  EXPECT_THAT(notes_, IsEmpty());
  Step();
  EXPECT_THAT(notes_, ElementsAre("arrived"));
  EXPECT_EQ(box_->local_position(), Vec2(0.1f, 7));
  EXPECT_FALSE(move.playing());
  // Killing a tween that has ended, or a handle that never had one, is allowed.
  move.Kill();
  Tween().Kill();
}

TEST_F(TweenTest, MovesInEachSpace) {
  const Ref<Object> parent = Build(R"({"name": "parent", "at": [100, 0], "size": 200, "scale": 2,
      "children": [{"name": "pin", "anchor": "top_right"}]})");
  const Ref<Object> pin = parent->Find("pin");
  // The moves run in turn on the same pin, each starting where the last one ended. The top right
  // anchor lies at (100, 100) in the parent, so an anchored y of -30 is 70. In world space one
  // unit is 192 canvas units here, and the parent's scale halves it to 96.
  const std::pair<std::function<Tween()>, Vec2> moves[] = {
      {[&] {
         return MoveTo(pin, {10, 20}, 0);
       },
       {10, 20}},
      {[&] {
         return MoveBy(pin, {5, -5}, 0);
       },
       {15, 15}},
      {[&] { return MoveToY(pin, -30, 0, Space::kAnchored); }, {15, 70}},
      {[&] {
         return MoveTo(pin, {0, 1}, 0, Space::kWorld);
       },
       {-50, 96}},
  };
  for (const auto& [move, local_position] : moves) {
    move();
    Step();
    EXPECT_EQ(pin->local_position(), local_position);
  }
}

TEST_F(TweenTest, DrivesAnImageByItselfAndFadesAnObjectThroughAGroup) {
  const Ref<Image> picture = box_->Add<Image>();
  FillTo(picture, 0.75f, 0.1f);
  ColorTo(picture, kBlack, 0.1f);
  FadeTo(picture, 0.5f, 0.1f);
  FadeTo(box_, 0.25f, 0.1f);
  RunFor(0.1);
  EXPECT_EQ(picture->fill(), 0.75f);
  // The fade, started after the colour change, decides the alpha and leaves the colour black.
  EXPECT_EQ(picture->color(), kBlack.WithAlpha(0.5f));
  EXPECT_EQ(box_->Get<CanvasGroup>()->alpha(), 0.25f);
}

TEST_F(TweenTest, TypesATextOutByCharacters) {
  const Ref<Text> label = box_->Add<Text>();
  label->SetText("¡Hi 你好");
  TypeOut(label, 1).With(Ease::kLinear);
  EXPECT_EQ(label->revealed(), 0);
  RunFor(0.6);
  // The text has six characters, and 0.6 * 6 = 3.6 shows three whole ones.
  EXPECT_EQ(label->revealed(), 3);
  RunFor(0.4);
  EXPECT_EQ(label->revealed(), 6);
}

TEST_F(TweenTest, RetracesItsWayOnGameTime) {
  Time::SetScale(0.5f);
  const Tween pulse = MoveToX(box_, 100, 0.5f).ThereAndBack(2);
  // At half speed each way takes a real second. Halfway back the value is 75 again, not 25,
  // because the easing is run in reverse.
  for (const float expected : {75, 100, 75, 0, 75, 100, 75, 0}) {
    EXPECT_TRUE(pulse.playing());
    RunFor(0.5);
    EXPECT_NEAR(x(), expected, 0.01f);
  }
  EXPECT_FALSE(pulse.playing());
}

TEST_F(TweenTest, ALongFrameSkipsNoLoop) {
  Delay(NoOwner(), 0.02f).Loop(3).EachLoop(NoOwner(), Note("tick")).Then(NoOwner(), Note("end"));
  // Zero loops still means one run.
  Delay(NoOwner(), 0.02f).Loop(0).EachLoop(NoOwner(), Note("once"));
  FrameLoop::Step(0.1);
  EXPECT_THAT(notes_, ElementsAre("tick", "tick", "tick", "end", "once"));
  // An endless loop without duration would never get to the end of a frame.
  EXPECT_THROW(Delay(NoOwner(), 0).Loop(Tween::kForever), Error);
}

TEST_F(TweenTest, TheLaterOfTwoWinsAndKillingByTargetSparesOthers) {
  MoveToX(box_, -100, 1).Then(NoOwner(), Note("killed"));
  MoveToX(box_, 100, 1);
  Delay(panel_.get(), 1, Note("spared"));
  RunFor(0.5);
  // The later move is at 75, three quarters of its way. The killed moves do not jump to their ends
  // or call back.
  const float halfway = x();
  EXPECT_NEAR(halfway, 75, 1);
  KillTweens(box_);
  RunFor(0.5);
  EXPECT_EQ(x(), halfway);
  EXPECT_THAT(notes_, ElementsAre("spared"));
}

TEST_F(TweenTest, EndsWithItsTargetAndACallbackWithItsOwner) {
  // The target outlives the callback's owner, so the move arrives but its note is dropped.
  MoveToX(box_, 100, 1).Then(panel_.get(), Note("owner gone"));
  ScaleTo(panel_, 2, 1).Then(NoOwner(), Note("target gone"));
  Step();
  panel_->object().Destroy();
  RunFor(1);
  EXPECT_EQ(x(), 100);
  EXPECT_THAT(notes_, IsEmpty());
}

TEST_F(TweenTest, ACallbackMayDestroyItsOwnerAndStartMore) {
  ScaleTo(panel_, 2, 0.01f).Loop(Tween::kForever).EachLoop(panel_.get(), [this] {
    panel_->object().Destroy();
    // Starting many tweens from a callback makes the set of tweens grow while it is being
    // advanced.
    for (int i = 0; i < 100; ++i) MoveToX(box_, 100, 0);
    notes_.push_back("destroyed");
  });
  ValueTo(box_.get(), 0, 1, 0.3f, [this](float value) {
    if (value == 1) box_->Destroy();
  }).Then(NoOwner(), Note("too late"));
  // The frame spans ten loops, but the callback's owner is gone after the first, so it runs once.
  FrameLoop::Step(0.1);
  Step();
  EXPECT_EQ(x(), 100);
  RunFor(1);
  EXPECT_FALSE(box_);
  EXPECT_THAT(notes_, ElementsAre("destroyed"));
}

TEST_F(TweenTest, WhatThrowsIsOneFaultAndStopsNothingElse) {
  // The setter would throw in each frame; after its first fault the tween is stopped.
  ValueTo(NoOwner(), 0, 1, 1, [](float) { throw Error("setter"); });
  Delay(NoOwner(), 0.1f)
      .EachLoop(NoOwner(), [] { throw Error("loop"); })
      .Then(NoOwner(), Note("end"));
  RunFor(1);
  EXPECT_EQ(TakeFault(), "setter");
  EXPECT_EQ(TakeFault(), "loop");
  EXPECT_THAT(notes_, ElementsAre("end"));
}

// The parameters are taken by value because the coroutine outlives the call that starts it, and
// references to temporaries would dangle.
Routine GoAndReturn(Ref<Object> box, Action done) {
  co_await MoveToX(box, 100, 0.5f);
  co_await Sequence(box.get()).Wait(0.25f).Append(MoveToX(box, 0, 0.25f));
  done();
}

TEST_F(TweenTest, AwaitingLosesNoFrame) {
  panel_->StartRoutine(GoAndReturn(box_, Note("back")));
  // The parts last 0.5 + 0.25 + 0.25 s, exactly 60 frames, so neither handover may cost one.
  Step(59);
  EXPECT_THAT(notes_, IsEmpty());
  Step();
  EXPECT_THAT(notes_, ElementsAre("back"));
}

TEST_F(TweenTest, ASequencePlacesItsParts) {
  // Append places a part after the latest end so far. The scaling runs from 1 to 3 s, so the last
  // move takes 3 to 4 s and the whole 240 frames. That move reads its start when it begins, which
  // gives 100 + 1 = 101.
  Sequence(panel_.get())
      .Wait(1)
      .Append(MoveToX(box_, 100, 1).With(Ease::kLinear))
      .Insert(1, ScaleTo(box_, 3, 2).With(Ease::kLinear))
      .Insert(0.5, MoveToY(box_, 40, 2).With(Ease::kLinear))
      .Append(MoveBy(box_, {1, 0}, 1))
      .Then(panel_.get(), Note("end"));
  RunFor(1.5);
  EXPECT_NEAR(x(), 50, 0.01f);
  EXPECT_NEAR(box_->local_position().y, 20, 0.01f);
  EXPECT_NEAR(box_->scale().x, 1.5f, 0.01f);
  Step(149);
  EXPECT_THAT(notes_, IsEmpty());
  Step();
  EXPECT_EQ(box_->local_position(), Vec2(101, 40));
  EXPECT_THAT(notes_, ElementsAre("end"));
}

TEST_F(TweenTest, ASequenceKeepsItsOrderInALongFrame) {
  Sequence(panel_.get())
      .Call(NoOwner(), Note("first"))
      .Append(Delay(NoOwner(), 0.08f, Note("slow")))
      .Insert(0.02, Delay(NoOwner(), 0.02f, Note("quick")))
      .Call(NoOwner(), Note("last"));
  // All four fall into this frame and must run by their times: 0, 0.04, 0.08 and the end.
  FrameLoop::Step(0.1);
  EXPECT_THAT(notes_, ElementsAre("first", "quick", "slow", "last"));
}

TEST_F(TweenTest, ASequenceStopsWhenKilledOrOrphanedFromInside) {
  Tween handle;
  // The stops refer to the handle itself, since it is assigned before they run. Destroying the
  // panel comes last because the other two rounds need it.
  const Action stops[] = {[&] { handle.Kill(); }, [&] { KillTweens(panel_.get()); },
                          [&] { panel_->object().Destroy(); }};
  for (const Action& stop : stops) {
    handle = Sequence(panel_.get())
                 .Wait(0.1f)
                 .Call(panel_.get(), stop)
                 .Append(MoveToX(box_, 100, 0))
                 .Then(NoOwner(), Note("end"));
    RunFor(1);
  }
  EXPECT_EQ(x(), 0);
  EXPECT_THAT(notes_, IsEmpty());
}

}  // namespace
}  // namespace glamlet
