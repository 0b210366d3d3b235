/*
 * Plays the versus show through its real screens, frame by frame. The fixture prepares a save,
 * starts the game and passes the title. StartShow then loads altered tables before it opens
 * UiLive, so that the show runs on those rows. Most tests tap or click the choices, let time run
 * on to UiLiveEnd and judge the outcome by what it displays.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/scene/focus.h"
#include "foundation/app/game_main.h"
#include "foundation/prelude.h"
#include "modes/pk/ui_choose_case.h"
#include "modes/pk/ui_live.h"
#include "modes/pk/ui_live_bgin.h"
#include "modes/pk/ui_live_end.h"
#include "progression/main/ui_main.h"
#include "support/game_test.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Lt;

class VersusScreens : public GameTest {
 protected:
  VersusScreens() {
    // The save has to be in place before StartGame, and zero diamonds make a later total equal to
    // what was paid.
    GivenSaved({{"guideindex", 6}, {"BeginPlayNub", 2}, {"Diamond", 0}});
    StartGame();
    GameMain::_instance->_isLoadMovie = false;  // No advert covers the screens.
    PassTitle();
    RunFor(1);
  }

  // Level 1 becomes these steps, of five seconds and with no bonus.
  static void StartShow(const std::string& steps, const std::string& alternatives = "",
                        const std::string& rival_wait_tenths = "10") {
    PKLevelExcelItem level = GlobalExcelData::pKLevelExcelData->Require(1);
    // `&` separates the steps and `_` the cards for Choose0 to Choose2, so in 60031_60043_60063
    // Choose1 offers 60043.
    level.DressupID = steps;
    level.RandomID = alternatives;
    // Without a bonus the fans gained equal the card's own Score, which ExpectFansOf relies on.
    level.PlayerBonus = 0;
    level.StepSec = 5;
    GlobalExcelData::pKLevelExcelData.Load({level});
    // A copy of all rows, since the table is loaded as a whole and the other constants must stay
    // as they were.
    auto constants = GlobalExcelData::constantExcelData->items;
    for (auto& row : constants) {
      if (row.id == static_cast<int>(Constant::kRivalWaitTenths)) row.Param1 = rival_wait_tenths;
    }
    GlobalExcelData::constantExcelData.Load(constants);

    UiMain::Ins().Hide();
    UiLive::Ins().SetShow(1);
    RunFor(2.5);
  }

  static void RunUntil(const auto& condition) {
    // Gives up after 3600 frames, so a condition that stays false fails instead of hanging. The
    // ASSERT leaves only this helper, and the calling test carries on.
    for (int frame = 0; frame < 60 * 60 && !condition(); ++frame) Step();
    ASSERT_TRUE(condition());
  }
  static void RunToResult() {
    RunUntil([] { return IsActive("UiLiveEnd"); });
    RunFor(1);
  }
  static std::string TextAt(std::string_view path) { return At(path)->Get<Text>()->text(); }
  // In a first show of one step, this tells which card counted.
  static void ExpectFansOf(int item) {
    const int score = GlobalExcelData::dressUpExcelData->Require(item).Score;
    EXPECT_EQ(TextAt("UiLiveEnd/Rewards/Fans/value"), fmt::format("+{}", score));
  }
};

TEST_F(VersusScreens, TheShowSlowsDownOnlyWhileSheIsChoosing) {
  StartShow("60031_60043_60063&70031_70043_70053");
  EXPECT_EQ(Time::scale(), 0.5f);
  Tap("UiLive/ChooseRoot/Choose1");
  RunFor(1);
  EXPECT_EQ(Time::scale(), 0.5f);
  Tap("UiLive/ChooseRoot/Choose1/Bt_Apple");
  EXPECT_EQ(Time::scale(), 1);
  RunFor(5);
  EXPECT_EQ(Time::scale(), 0.5f);
  RunToResult();
  EXPECT_EQ(Time::scale(), 1);
}

TEST_F(VersusScreens, ATapWhileTheStripClosesDoesNotChangeAnAppliedPick) {
  StartShow("60031_60043_60063");
  Tap("UiLive/ChooseRoot/Choose1");
  RunFor(1);
  Tap("UiLive/ChooseRoot/Choose1/Bt_Apple");
  Tap("UiLive/ChooseRoot/Choose0");
  At("UiLive/ChooseRoot/Choose2")->Get<Button>()->Click();  // A finger that was already down.
  RunToResult();
  ExpectFansOf(60043);
}

TEST_F(VersusScreens, APickCountsWithoutApplyAndIsFinalWhenTimeRunsOut) {
  StartShow("60031_60043_60063");
  Tap("UiLive/ChooseRoot/Choose2");
  // The shrinking strip marks the end of the choosing time. The click on Choose0 comes after it
  // and must not replace Choose2.
  RunUntil([] { return At("UiLive/ChooseRoot")->scale().x < 1; });
  At("UiLive/ChooseRoot/Choose0")->Get<Button>()->Click();
  RunToResult();
  ExpectFansOf(60063);
}

TEST_F(VersusScreens, AnAdvertDealsTheStepAgain) {
  StartShow("60043_60053_60063", "60143_60053_60073");
  // No card is tapped here, and 60143 is found only among the alternatives, so its score shows
  // that the new deal counted.
  UiLive::Ins().ClickNewChoose();
  RunToResult();
  ExpectFansOf(60143);
}

TEST_F(VersusScreens, ARivalWhoThinksForFiveSecondsLetsTheStepPass) {
  // 50 tenths are five seconds, the whole of StepSec, so no time is left for the rival to play.
  StartShow("60031_60031_60031", "", /*rival_wait_tenths=*/"50");
  RunToResult();
  EXPECT_TRUE(IsActive("UiLiveEnd/HeadRoot/Win")) << "With the same card she would have drawn";
}

TEST_F(VersusScreens, ADrawPaysAllThatItsButtonShowsOnce) {
  StartShow("60031_60031_60031");
  RunToResult();
  EXPECT_TRUE(IsActive("UiLiveEnd/HeadRoot/Draw"));
  EXPECT_EQ(TextAt("UiLiveEnd/Bt_Collect/amount"), "225");
  Tap("UiLiveEnd/Bt_Collect");
  Tap("UiLiveEnd/Bt_Collect");
  RunUntil([] { return IsActive("UiMain"); });
  Focus::SetWindowFocused(false);
  const Json saved = Saved();
  // Diamonds began at 0, so a second payment would show up here as 450.
  EXPECT_EQ(saved["Diamond"], 225);
  EXPECT_EQ(saved["Fans"], GlobalExcelData::dressUpExcelData->Require(60031).Score);
  EXPECT_EQ(saved["Level"], 2);
  EXPECT_EQ(saved["Trophy"], 0);
}

TEST_F(VersusScreens, ARivalHasMoreFansEvenWhenThePlayerHasOutgrownTheTable) {
  // A row serves players with fewer fans than its Fans value, and the last row serves those beyond
  // it too. So 99 fans use 1_10, while 100 and 5000 use 50_60. The upper number itself is
  // excluded.
  GlobalExcelData::randomFansExcelData.Load(
      {{.id = 1, .Fans = 100, .Values = "1_10"}, {.id = 2, .Fans = 1000, .Values = "50_60"}});
  RoleItem& rival = UiChooseCase::Ins().roleai;
  for (const auto [fans, least, most] : {std::array{99, 1, 10}, {100, 50, 60}, {5000, 50, 60}}) {
    PlayerData::Fans = fans;
    rival.SetItem();
    EXPECT_THAT(rival.fans - fans, AllOf(Ge(least), Lt(most))) << fans;
  }
}

TEST_F(VersusScreens, TheSpareAnimationsPlayToTheirEnd) {
  int shows_started = 0;
  UiChooseCase::Ins().SetShow(1);
  UiLiveBgin& intro = UiLiveBgin::Ins();
  intro.SetShow([&] { ++shows_started; }, 0);
  intro.StartRoutine(intro.PlayAni());
  RunFor(5);
  EXPECT_EQ(shows_started, 1);
  EXPECT_FALSE(UiLiveBgin::Loaded());

  UiLiveEnd::Ins().HeadAni(true);
  RunFor(1.5);
  EXPECT_TRUE(IsActive("UiLiveEnd/effectroot/effect_jiesuan2"));
}

}  // namespace
}  // namespace glamlet
