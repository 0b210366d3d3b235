/*
 * Drives the two timer services, Timer and SDKTimer, through simulated frames and records their
 * callbacks as letters in notes_ or as counts in a Counter. The first tests pin down where the
 * services differ: time scale, the direction in which due tasks are walked, and window focus. The
 * typed tests then put both through the same checks of repetition, clearing, owners and changes
 * made from within a callback.
 */
#include "foundation/framework/timer.h"

#include "engine/core/error.h"
#include "engine/scene/focus.h"
#include "support/scene_test.h"

namespace glamlet {
namespace {

using LumoSDK::SDKTimer;

struct Counter : Owner {
  void Tick() { ++ticks; }
  void Tock() { ++tocks; }

  int ticks = 0, tocks = 0;
};

class TimerTest : public SceneTest {
 protected:
  auto Note(char letter) {
    return [this, letter] { notes_ += letter; };
  }

  Counter counter_;
  std::string notes_;
};

TEST_F(TimerTest, OnlyTheGamesTimerFollowsTheTimeScale) {
  Time::SetScale(0.5f);
  EXPECT_EQ(Timer::SetTimeout(0.5f, NoOwner(), Note('g')), 1001);
  EXPECT_EQ(SDKTimer::SetTimeout(0.5f, NoOwner(), Note('r')), 1001);
  RunFor(0.5);
  EXPECT_EQ(notes_, "r");
  // At half speed, 0.5 s of game time takes a full second of 60 frames: 30 passed in RunFor, 29
  // pass here, and the next one fires the task.
  Step(29);
  EXPECT_EQ(notes_, "r");
  Step();
  EXPECT_EQ(notes_, "rg");
}

TEST_F(TimerTest, TheTwoServicesWalkInOppositeDirections) {
  const auto schedule_on = [this]<class Service>(Service) {
    // The inner task is added during the pass. Timer walks forward and still reaches it, giving
    // 12n in one frame; SDKTimer walks backward from the end, so it gives 21 and leaves n for the
    // next frame.
    Service::SetTimeout(0, NoOwner(), [this] { Service::SetTimeout(0, NoOwner(), Note('n')); });
    Service::SetTimeout(0, NoOwner(), Note('1'));
    Service::SetTimeout(0, NoOwner(), Note('2'));
  };
  schedule_on(Timer());
  Step();
  EXPECT_EQ(std::exchange(notes_, ""), "12n");
  schedule_on(SDKTimer());
  Step();
  EXPECT_EQ(notes_, "21");
  Step();
  EXPECT_EQ(notes_, "21n");
}

TEST_F(TimerTest, TheSdkTimerCountsOnlyTimeWithTheFocus) {
  SDKTimer::SetTimeout(10, NoOwner(), Note('a'));
  RunFor(3);
  Focus::SetWindowFocused(false);
  RunFor(60);
  SDKTimer::SetTimeout(0, NoOwner(), Note('b'));
  RunFor(1);
  EXPECT_EQ(notes_, "");

  Focus::SetWindowFocused(true);
  // 3 s counted before the focus was lost, so this makes 9.9 of the 10; the 60 s in between do not
  // count. The task set without focus also had to wait until now.
  RunFor(6.9);
  EXPECT_EQ(notes_, "b");
  RunFor(0.1);
  EXPECT_EQ(notes_, "ba");
}

template <class Service>
class EitherTimerTest : public TimerTest {};
using Services = testing::Types<Timer, SDKTimer>;
TYPED_TEST_SUITE(EitherTimerTest, Services);

TYPED_TEST(EitherTimerTest, RunsAsOftenAsAsked) {
  // The immediate run counts towards the limit: {true, 3, 3} runs once at the call and twice
  // later. A limit of 0 or less means no end, so 5 s give 5 runs, or 6 with the immediate one.
  const struct {
    bool immediate;
    int times, runs;
  } cases[] = {{false, 3, 3}, {true, 3, 3}, {true, 1, 1},
               {false, 0, 5}, {true, 0, 6}, {false, -1, 5}};
  for (const auto& [immediate, times, runs] : cases) {
    // Made anew in each round: its end as an owner also ends the intervals without a limit.
    Counter counter;
    const int tag = TypeParam::SetInterval(1, &counter, &Counter::Tick, immediate, times);
    EXPECT_EQ(counter.ticks, immediate ? 1 : 0);
    this->RunFor(5);
    EXPECT_EQ(counter.ticks, runs) << immediate << " " << times;
    EXPECT_EQ(TypeParam::GetTimer(tag).has_value(), times <= 0);
  }
}

TYPED_TEST(EitherTimerTest, ClearsByCallbackOrOwnerAndEndsWithTheOwner) {
  Counter& counter = this->counter_;
  Counter other;
  auto doomed = std::make_unique<Counter>();
  for (Counter* owner : {&counter, &counter, &other})
    TypeParam::SetInterval(1, owner, &Counter::Tick);
  TypeParam::SetInterval(1, &counter, &Counter::Tock);
  TypeParam::SetInterval(1, NoOwner(), this->Note('n'));
  const int doomed_tag = TypeParam::SetTimeout(1, doomed.get(), this->Note('d'));

  doomed.reset();
  EXPECT_FALSE(TypeParam::GetTimer(doomed_tag));
  TypeParam::ClearTimer(&counter, &Counter::Tick);
  this->RunFor(1);
  TypeParam::ClearTimer(&counter);
  this->RunFor(1);
  EXPECT_EQ(counter.ticks, 0);
  EXPECT_EQ(counter.tocks, 1);
  EXPECT_EQ(other.ticks, 1);
  EXPECT_EQ(this->notes_, "nn");
}

TYPED_TEST(EitherTimerTest, CallerLateRunsOncePerPass) {
  Counter& counter = this->counter_;
  for (int round = 1; round <= 2; ++round) {
    TypeParam::CallerLate(&counter, &Counter::Tick);
    TypeParam::CallerLate(&counter, &Counter::Tick);
    // Two requests before a pass merge into one run. The second frame would expose a repeat, and
    // the next round shows that a request can be made again.
    this->Step(2);
    EXPECT_EQ(counter.ticks, round);
  }
}

TYPED_TEST(EitherTimerTest, ACallbackMayClearScheduleAndThrow) {
  // Longer than common std::string implementations store inline, so the text lives in memory that
  // the callback's record owns.
  const std::string message(100, '!');
  TypeParam::SetTimeout(2, NoOwner(), this->Note('x'));
  TypeParam::SetTimeout(1, NoOwner(), [this, message] {
    TypeParam::ClearTimers();
    for (int i = 0; i < 20; ++i) TypeParam::SetTimeout(1, &this->counter_, &Counter::Tick);
    throw Error("{}", message);  // Still there: the new tasks have not taken over this record.
  });
  // Due in the same pass as the task above: the forward walk must cope with its being cleared
  // before its turn, while the backward walk has already run it.
  TypeParam::SetTimeout(1, NoOwner(), [] {});
  this->RunFor(5);
  EXPECT_EQ(this->TakeFault(), message);
  EXPECT_EQ(this->counter_.ticks, 20);
  EXPECT_EQ(this->notes_, "");
}

}  // namespace
}  // namespace glamlet
