// The solo show's panels, each opened by itself over the main screen.

#include <numeric>

#include <nlohmann/json.hpp>

#include "engine/skeleton/skeleton_graphic.h"
#include "foundation/prelude.h"
#include "modes/solo/live_action_item.h"
#include "modes/solo/live_end_panel.h"
#include "modes/solo/one_live_end_panel.h"
#include "modes/solo/one_live_panel.h"
#include "modes/solo/task_windows.h"
#include "modes/solo/ui_speak_toast.h"
#include "progression/guide/guide_steps.h"
#include "progression/main/ui_main.h"
#include "support/game_test.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/dress/dress_enum_type.h"
#include "wardrobe/dress/kept_look.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

class SoloShow : public GameTest {
 protected:
  // The save comes before the start, with the guide finished so that it does not get in the way.
  // The main screen's controls are hidden last, as the panels are opened over it.
  void SetUp() override {
    GivenSaved({{"guideindex", kGuideFinished}, {"BeginPlayNub", 2}});
    StartGame();
    PassTitle();
    UiMain::Ins().HideAni();
    KeptLook::Remember();
  }

  // The name of the animation now on her track, which lets the tests tell one move from another.
  static std::string HerMove() {
    return UiMain::Ins().MainPoeple->bodyGraphic->track().current()->animation->name;
  }
  static std::string TextAt(std::string_view path) { return At(path)->Get<Text>()->text(); }
};

TEST_F(SoloShow, LeavingTheIntroEarlyCancelsItsScript) {
  OneLivePanel::Ins().SetShow();
  RunFor(1.5);
  EXPECT_EQ(HerMove(), "greet");
  Tap("OneLivePanel/dressBtn");
  EXPECT_FALSE(OneLivePanel::Loaded());
  // Time enough for a leftover step of the script to show itself as a move other than idle.
  RunFor(2.5);
  EXPECT_EQ(HerMove(), "idle");
  EXPECT_EQ(PlayerData::Fans, 0);
}

TEST_F(SoloShow, SheDancesUntilTheDanceEndsAndTheCountdownOpensTheResult) {
  OneLiveEndPanel::Ins().Show();
  EXPECT_EQ(TextAt("OneLiveEndPanel/timeBan/Text"), "00 : 24");
  // 15 whole seconds have gone, and 24 - 15 leaves 9. She is still dancing, so the play button
  // stays hidden.
  RunFor(15.5);
  EXPECT_EQ(TextAt("OneLiveEndPanel/timeBan/Text"), "00 : 09");
  EXPECT_EQ(HerMove(), "dance_step");
  EXPECT_FALSE(IsActive("OneLiveEndPanel/Bt_Play"));

  RunFor(1.5);
  EXPECT_EQ(HerMove(), "bow");
  EXPECT_FALSE(IsActive("OneLiveEndPanel/ZanBt"));
  RunFor(3);
  EXPECT_EQ(HerMove(), "idle");
  Tap("OneLiveEndPanel/Bt_Play");
  EXPECT_NE(HerMove(), "idle");

  // The waits add up to 23.5 seconds here and 24.5 after the next one, so the result has to open
  // as the 24 seconds run out.
  RunFor(3.5);
  EXPECT_FALSE(LiveEndPanel::Loaded());
  RunFor(1);
  EXPECT_TRUE(LiveEndPanel::Loaded());
  EXPECT_FALSE(UiSpeakToast::Loaded());
}

TEST_F(SoloShow, TheTickerReusesItsRowsAndCountsEachGift) {
  constexpr int kSteps = 30;
  int fan_events = 0;
  LumoSDK::EventCenter::AddListener(DressEnumType::AddFans, NoOwner(), [&] { ++fan_events; });
  UiSpeakToast::Ins().SetShow(1, true, 1);

  GiftCounts seen{};
  // Puts the checks between two steps, when the rows have stopped moving. The loop then advances
  // by one step of two seconds each time.
  RunFor(1.2);
  for (int step = 0; step < kSteps; ++step, RunFor(2)) {
    EXPECT_EQ(fan_events, step);
    // Four rows take turns and the newest three are checked, from the bottom up. At step 5 these
    // are children 1, 0 and 3, at heights 45, 205 and 365. The bound of step + 1 keeps the index
    // from going negative.
    for (int back = 0; back < std::min(step + 1, 3); ++back) {
      const Ref<Object> row = At("UiSpeakToast/AnchorsRoot")->child((step - back) % 4);
      EXPECT_NEAR(row->local_position().x, -260, 0.1) << step;
      EXPECT_NEAR(row->local_position().y, 45 + 160 * back, 0.1) << step;
    }
    const Ref<Image> gift = At("UiSpeakToast/AnchorsRoot")->child(step % 4)->Find<Image>("Prize");
    for (int kind = 0; kind < 3; ++kind) {
      const Ref<Object> counter = At("UiSpeakToast/AnchorsPrize")->child(kind);
      // The kind of a gift is random to the test, so it is recognised by sharing its sprite with
      // one of the three counters. A row without a gift adds 0.
      seen[kind] += gift->running() && gift->sprite() == counter->Find<Image>("Prize")->sprite();
      EXPECT_EQ(counter->Find<Text>("Text")->text(), GiftCountText(seen[kind]));
    }
    EXPECT_EQ(UiSpeakToast::Ins().PrizeNub, seen);
  }
  // Without a single gift the comparisons above would hold for zeros alone and prove nothing.
  EXPECT_GT(std::reduce(seen.begin(), seen.end()), 0);
}

TEST_F(SoloShow, GiftsRaiseTheRewardAsTheyLand) {
  DressData::Instance().score = 37;
  PlayerData::oneLiveGameNum = 4;
  LiveEndPanel::Ins().SetShow({2, 0, 1});
  EXPECT_EQ(TextAt("LiveEndPanel/Bt_Collect/amount"), "300");
  RunFor(4);
  EXPECT_EQ(TextAt("LiveEndPanel/Rewards/Diamonds/value"), "+160");
  // The button offers three times the diamonds, 3 * 160 = 480. Fans are 37 * 5 = 185, but they
  // reach the player only on collecting.
  EXPECT_EQ(TextAt("LiveEndPanel/Bt_Collect/amount"), "480");
  EXPECT_EQ(TextAt("LiveEndPanel/Rewards/Fans/value"), "+185");
  EXPECT_EQ(PlayerData::Fans, 0);
}

TEST_F(SoloShow, ACollectPaysOnceWhatTheButtonShowedAtTheTap) {
  const int before = PlayerData::Diamond;
  LiveEndPanel::Ins().SetShow({2, 0, 1});
  // Early enough that the button still shows 300. The gifts land during the next wait and must not
  // raise the payment.
  RunFor(0.6);
  Tap("LiveEndPanel/Bt_Collect");
  RunFor(4);
  Tap("UiTip/bt_ok");
  RunFor(0.4);
  Tap("LiveEndPanel/Bt_Collect");
  EXPECT_FALSE(IsActive("UiTip"));
  RunFor(4);
  EXPECT_EQ(PlayerData::Diamond, before + 300);
}

TEST_F(SoloShow, GiftsThatLandAfterTheResultHasClosedDoNothing) {
  LiveEndPanel::Ins().SetShow({2, 1, 1});
  LiveEndPanel::Ins().Hide();
  // Opened again with no gifts, so an amount above 300 could only come from those still in flight
  // when the first result was hidden.
  LiveEndPanel::Ins().SetShow({});
  RunFor(4);
  EXPECT_EQ(TextAt("LiveEndPanel/Bt_Collect/amount"), "300");
}

TEST_F(SoloShow, TheTaskWindowHandsOverOnceAtATapOrByItself) {
  int hand_overs = 0;
  LumoSDK::EventCenter::AddListener(DressEnumType::OneLiveShowDressBtn, NoOwner(),
                                    [&] { ++hand_overs; });
  TaskWindows::Ins().SetShow(4001, 100, "Noor");
  RunFor(0.3);
  const Ref<Button> button = At("TaskWindows/clickBtn")->Get<Button>();
  // Both clicks fall in the same frame, before the window has had time to close.
  button->Click();
  button->Click();
  RunFor(1);
  EXPECT_FALSE(TaskWindows::Loaded());

  TaskWindows::Ins().SetShow(4001, 100, "Noor");
  // Untouched, the window waits until between 6.3 and 7 seconds. The count of 1 before that also
  // shows that the double click handed over once.
  RunFor(6.3);
  EXPECT_EQ(hand_overs, 1);
  RunFor(0.7);
  EXPECT_EQ(hand_overs, 2);
  EXPECT_FALSE(TaskWindows::Loaded());
}

TEST_F(SoloShow, ALiveActionPlaysToItsEndBeforeTheNext) {
  constexpr int kMoveSwish = 112;
  OneLiveEndPanel::Ins().Show();
  LiveActionItem item(*UiManager::_instance->LoadItem(DressAssetsPath::LiveActionItem));
  item.SetItem(kMoveSwish);
  RunFor(0.6);

  Tap("LiveActionItem");
  Tap("LiveActionItem");
  EXPECT_EQ(HerMove(), "swish");
  // One reward only: the second tap came while the move was playing and would have doubled the
  // fans.
  EXPECT_EQ(PlayerData::Fans, DressData::Instance().fansNum);
  RunFor(4);
  EXPECT_EQ(HerMove(), "idle");
  Tap("LiveActionItem");
  EXPECT_EQ(HerMove(), "swish");
}

}  // namespace
}  // namespace glamlet
