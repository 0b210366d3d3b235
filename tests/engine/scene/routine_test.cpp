/*
 * Runs coroutines on a host component and checks when they resume, what ends them and where their
 * exceptions go. The routines report through count_, which the tests read between steps. The last
 * test does the same for jobs on a background thread, whose results reach the main thread in a
 * later frame.
 */
#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/core/threads.h"
#include "engine/core/time.h"
#include "engine/scene/focus.h"
#include "support/scene_test.h"

namespace glamlet {
namespace {

class RoutineTest : public SceneTest {
 protected:
  Routine CountSeconds() {
    // The count rises after a wait is over, so a routine that is stopped during its first second
    // leaves no trace.
    for (;; ++count_) co_await Seconds(1);
  }
  Task<int> SlowHalf(int even) {
    co_await NextFrame();
    if (even % 2 != 0) throw Error("{} is odd", even);
    co_return even / 2;
  }
  Routine HalveUntilOdd(int number) {
    // The assignment happens after the task has returned, so count_ keeps the last good value when
    // the task throws.
    for (count_ = number;;) count_ = co_await SlowHalf(count_);
  }
  Routine DestroyOwnHost(std::shared_ptr<int> local) {
    co_await NextFrame();
    host_->object().Destroy();
    // The host is gone, but the coroutine's own frame must live until its next wait, or this would
    // read a freed parameter.
    count_ = *local;
    co_await NextFrame();
    ADD_FAILURE() << "Resumed after its host was destroyed";
  }

  Ref<Component> host_ = Scene::Root().AddChild("host")->Add<Component>();
  int count_ = 0;
};

TEST_F(RoutineTest, WaitsFollowGameTimeToTheFrame) {
  host_->StartRoutine(CountSeconds());
  // Sixty frames make a second, so the second wait ends at frame 120 and not at 119.
  Step(119);
  EXPECT_EQ(count_, 1);
  Step();
  EXPECT_EQ(count_, 2);

  Time::SetScale(0.5f);
  // Two real seconds at half speed are one second of game time.
  RunFor(2);
  EXPECT_EQ(count_, 3);

  Focus::SetWindowFocused(false);
  RunFor(10);
  EXPECT_EQ(count_, 3);
}

TEST_F(RoutineTest, EndsForGoodWhenStoppedOrDeactivated) {
  host_->StartRoutine(CountSeconds());
  host_->StopRoutines();
  host_->StartRoutine(CountSeconds());
  RunFor(1);
  // One and not two, as the stopped routine no longer counts beside the new one.
  EXPECT_EQ(count_, 1);

  host_->SetActive(false);
  host_->SetActive(true);
  RunFor(2);
  EXPECT_EQ(count_, 1);
}

TEST_F(RoutineTest, MayDestroyItsOwnHostAndIsThenFreed) {
  const auto local = std::make_shared<int>(7);
  host_->StartRoutine(DestroyOwnHost(local));
  Step(3);
  EXPECT_EQ(count_, 7);
  // The coroutine's copy of the pointer is gone, so its frame was freed and not just left
  // suspended.
  EXPECT_EQ(local.use_count(), 1);
}

TEST_F(RoutineTest, AnAwaitedTaskHandsBackItsResultOrItsException) {
  host_->StartRoutine(HalveUntilOdd(12));
  Step(10);
  // 12 becomes 6, then 3. The next call throws, and the exception leaves the loop through co_await
  // and ends up as a fault.
  EXPECT_EQ(count_, 3);
  EXPECT_EQ(TakeFault(), "3 is odd");
}

using BackgroundThreadTest = SceneTest;

TEST_F(BackgroundThreadTest, ResultsAndFailuresArriveOnTheMainThreadInALaterFrame) {
  bool arrived = false;
  Background::Run([&arrived] {
    MainThread::Post([&arrived] { arrived = true; });
    throw Error("out of yarn");
  });
  // The job is finished here, yet what it posted waits for the main thread's next step, as does
  // its exception.
  Background::WaitForAll();
  EXPECT_FALSE(arrived);
  Step();
  EXPECT_TRUE(arrived);
  EXPECT_EQ(TakeFault(), "out of yarn");
}

}  // namespace
}  // namespace glamlet
