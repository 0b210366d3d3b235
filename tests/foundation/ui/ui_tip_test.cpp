/*
 * Tests the UiTip window through its buttons. Open() shows it in a given layout with callbacks
 * that append a word to answers_, so the string records which buttons answered, in what order and
 * how often. Adverts come from the desktop platform, where a test sets how the next one ends.
 */
#include "foundation/ui/ui_tip.h"

#include "foundation/prelude.h"
#include "platform/desktop/desktop.h"
#include "support/game_test.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

class UiTipTest : public GameTest {
 protected:
  UiTipTest() {
    StartGame();
    Desktop::Get().adverts.SetEnding(AdvertEnding::kNone);
  }

  void Open(TipLayout layout) {
    const auto note = [this](const char* answer) { return [=, this] { answers_ += answer; }; };
    UiTip::Ins().SetShow("1026", layout, note("ad "), note("next "), note("ok "));
    RunFor(0.4);
  }
  static void WatchAdvert(AdvertEnding ending) {
    Desktop::Get().adverts.SetEnding(ending);
    Tap("UiTip/bt_ad");
    for (int frame = 0; frame < 300; ++frame) {
      // An advert may answer outside the game's frames, so each pass waits for it to be idle and
      // then steps the game, which gives the answer time to arrive and the window time to close.
      Desktop::Get().adverts.WaitUntilIdle();
      Step();
    }
  }

  std::string answers_;
};

TEST_F(UiTipTest, LeavingCountsAsAReturnToTheMainScreenButChoosingALookDoesNot) {
  Open(TipLayout::kLeaveOrStay);
  Tap("UiTip/bt_next");
  // The string below has one "next " for this opening, which proves that the second tap did not
  // answer again.
  Tap("UiTip/bt_next");  // Too late: it is closing.
  Open(TipLayout::kOldOrNewLook);
  Tap("UiTip/bt_next");
  Open(TipLayout::kLeaveOrStay);
  Tap("UiTip/bt_ok");
  EXPECT_EQ(answers_, "next next ok ");
  // Of the three answers, only leaving is counted: choosing the old look uses the same button but
  // adds nothing, and neither does staying.
  EXPECT_EQ(PlayerData::ClickBackAd, 1);
  RunFor(0.5);
  EXPECT_FALSE(IsActive("UiTip"));
}

TEST_F(UiTipTest, TheAdvertButtonAnswersOnlyWithTheReward) {
  Desktop::Get().adverts.WaitUntilIdle();
  Open(TipLayout::kDeclineOrWatch);
  // After a skipped advert the window stays open without an answer, so the button can be tried
  // again.
  WatchAdvert(AdvertEnding::kSkip);
  EXPECT_TRUE(IsActive("UiTip"));
  WatchAdvert(AdvertEnding::kReward);
  EXPECT_EQ(answers_, "ad ");
  EXPECT_FALSE(IsActive("UiTip"));
}

TEST_F(UiTipTest, EveryLayoutHasItsButtonsInsideTheWindowAndAnUnknownOneChangesNothing) {
  // Indexed by the value of the layout, with labels in the order next, advert, ok. Layout 7 must
  // show the same buttons as layout 6, which was opened just before it.
  const char* const expected[] = {"Not Now,Watch,",    "Got It,",          "Back,",
                                  "Back,Retry,",       "Leave,Stay,",      "Close,",
                                  "Old Look,Keep It,", "Old Look,Keep It,"};
  for (int layout = 0; layout < std::ssize(expected); ++layout) {
    Open(static_cast<TipLayout>(layout));
    std::string labels;
    for (const char* path : {"UiTip/bt_next", "UiTip/bt_ad", "UiTip/bt_ok"}) {
      if (!IsActive(path)) continue;
      labels += At(path)->Find<Text>("value")->text() + ",";
      EXPECT_NEAR(At(path)->canvas_position().y, -190, 0.1);
    }
    EXPECT_EQ(labels, expected[layout]);
  }
}

}  // namespace
}  // namespace glamlet
