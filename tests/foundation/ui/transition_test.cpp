/*
 * Tests the two transitions, LoadingPanel and LoadSpinePanel, that cover the screen while one
 * screen gives way to another. SetShow takes a closing and an opening callback, which run in that
 * order at the swap, while input stays blocked until the transition ends. Most tests record the
 * callbacks as steps and look just before and just after the expected moment. The last one
 * compares pixels against a green screen laid underneath.
 */
#include <gmock/gmock.h>

#include "engine/frame_loop.h"
#include "foundation/prelude.h"
#include "foundation/ui/load_spine_panel.h"
#include "foundation/ui/loading_panel.h"
#include "foundation/ui/net_work_panel.h"
#include "support/game_test.h"
#include "support/pixels.h"

namespace glamlet {
namespace {

using testing::ElementsAre;

class TransitionTest : public GameTest {
 protected:
  void SetUp() override { StartGame(); }

  Action Note(std::string step) {
    return [this, step] { steps_.push_back(step); };
  }
  static bool Blocked() { return UiManager::_instance->blocks_input(); }
  // The last child is the one in front, so this tells what covers the rest.
  static std::string TopPanel() { return UiManager::_instance->object().Children().back()->name(); }

  // Puts a screen of pure green under the transition, to see how much of it shows.
  static void ShowGreenScreen(PixelSize size) {
    Screen::SetSize(size);
    UiManager::_instance->PadMode();
    Build(R"({"name": "Green", "anchor": "fill", "image": {"color": "#0f0"}})",
          UiManager::_instance->object());
  }
  static PixelSize GreenPixels() { return BoundsOf(CaptureScreen(), "#0f0").size; }

  std::vector<std::string> steps_;
};

TEST_F(TransitionTest, TheCurtainSwapsScreensBehindItselfWithInputBlocked) {
  LoadingPanel::Ins().SetShow(Note("close"), [this] {
    Note("open")();
    NetWorkPanel::Ins().Show();
  });
  EXPECT_TRUE(Blocked());
  // Adds up the active flags of the four pictures, so that exactly one must be showing.
  int pictures = 0;
  for (const char* name : {"0", "1", "2", "3"})
    pictures += At("LoadingPanel")->Find(name)->active();
  EXPECT_EQ(pictures, 1);

  // The swap must fall between 0.95 and 1.05 seconds, and the block must end between 1.95 and
  // 2.05.
  RunFor(0.95);
  EXPECT_TRUE(steps_.empty());
  RunFor(0.1);
  EXPECT_THAT(steps_, ElementsAre("close", "open"));
  // The opening step has just shown another panel, yet the curtain must still be in front of it.
  EXPECT_EQ(TopPanel(), "LoadingPanel");

  RunFor(0.9);
  EXPECT_TRUE(Blocked());
  RunFor(0.1);
  EXPECT_FALSE(Blocked());
  EXPECT_FALSE(LoadingPanel::Loaded());
}

TEST_F(TransitionTest, NeitherAScreenNorTheCurtainLowersTheOthersBlock) {
  const auto block = [](bool on) { return [on] { UiManager::_instance->ShowNotClick(on); }; };
  // The closing step lowers the screen's own block halfway through, and at 1.5 seconds the
  // curtain's block must still hold.
  LoadingPanel::Ins().SetShow(block(false), {});
  RunFor(1.5);
  EXPECT_TRUE(Blocked());
  block(true)();  // As the main screen does for a move up the league.
  RunFor(1);
  ASSERT_FALSE(LoadingPanel::Loaded());
  EXPECT_TRUE(Blocked());

  // A block that was up before the transition ends with it.
  LoadingPanel::Ins().SetShow({}, {});
  RunFor(2.1);
  EXPECT_FALSE(Blocked());
}

TEST_F(TransitionTest, AScreenThatFailsDoesNotLeaveTheCurtainDown) {
  // The exception becomes a fault, and the opening step and the end of the transition must still
  // follow.
  LoadingPanel::Ins().SetShow([] { throw Error("stuck"); }, Note("open"));
  RunFor(2.1);
  EXPECT_EQ(TakeFault(), "stuck");
  EXPECT_THAT(steps_, ElementsAre("open"));
  EXPECT_FALSE(Blocked());
}

TEST_F(TransitionTest, TheParcelEndsOnTimeAndStillSwapsWhenFreeingOutlastsIt) {
  LoadSpinePanel::Ins().SetShow(Note("close"), Note("open"));
  RunFor(0.15);
  EXPECT_TRUE(Blocked());
  FrameLoop::Step(0.1);  // Starts the freeing, which ends in the next frame.
  // Hide comes while the freeing is still under way, so the steps must wait for the next frame and
  // not be lost.
  LoadSpinePanel::Ins().Hide();
  EXPECT_TRUE(steps_.empty());
  Step();
  EXPECT_THAT(steps_, ElementsAre("close", "open"));

  LoadSpinePanel::Ins().SetShow({}, {});
  RunFor(1.35);
  EXPECT_TRUE(Blocked());
  RunFor(0.05);
  EXPECT_FALSE(Blocked());
  EXPECT_FALSE(LoadSpinePanel::Loaded());
}

TEST_F(TransitionTest, NoTapComesThroughBeforeTheScreensHaveChangedHoweverLongTheFrames) {
  for (const bool parcel : {false, true}) {
    steps_.clear();
    parcel ? LoadSpinePanel::Ins().SetShow(Note("close"), Note("open"))
           : LoadingPanel::Ins().SetShow(Note("close"), Note("open"));
    // With frames of a whole second, the loop ends at the first frame that lets input through, or
    // after 100. Both steps must have run by then.
    for (int frame = 0; frame < 100 && Blocked(); ++frame) FrameLoop::Step(1);
    EXPECT_THAT(steps_, ElementsAre("close", "open")) << parcel;
    RunFor(1.5);
  }
}

TEST_F(TransitionTest, BothHideTheWholeScreenAtTheSwapAndNoneOfItAtEitherEnd) {
  // Passed as the closing step, so the capture is made at the swap itself, when no green pixel may
  // be left.
  const auto expect_covered = [] { EXPECT_EQ(GreenPixels(), PixelSize(0)); };
  const auto expect_clear = [] {
    const Bitmap shot = CaptureScreen();
    // Samples the middle row near the left edge, at the centre and near the right edge, where a
    // cover sliding in or out would show.
    for (const float x : {0.01f, 0.5f, 0.99f}) {
      EXPECT_THAT(ColorAt(shot, Screen::Canvas().At({x, 0.5f})), IsColor("#0f0"));
    }
  };
  // One wide and one tall shape, 3:4 and 3:7, since a cover that fits one may leave gaps on the
  // other.
  for (const PixelSize size : {PixelSize(360, 480), PixelSize(270, 630)}) {
    ShowGreenScreen(size);
    LoadingPanel::Ins().SetShow(expect_covered, {});
    expect_clear();
    // Just short of the end, at about 2 seconds here and 1.4 for the other panel. The 0.2 seconds
    // that follow let it finish before the next one starts.
    RunFor(1.97);
    expect_clear();
    RunFor(0.2);

    LoadSpinePanel::Ins().SetShow(expect_covered, {});
    expect_clear();
    RunFor(1.38);
    expect_clear();
    RunFor(0.2);
  }
}

}  // namespace
}  // namespace glamlet
