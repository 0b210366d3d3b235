/*
 * Checks what the main screen shows and allows for a given save, from her numbers and the mini
 * table to the promotion and the tutorial's hand. Arrive puts keys into the save, passes the title
 * and waits for the screen; the test then reads objects by path, taps, and looks at the save or
 * the analytics events. Arrive can be called again for another case, since Start ends the running
 * game first.
 */
#include "journeys/journey.h"
#include "support/league_save.h"

namespace glamlet {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr char kYesterday[] = "2026-03-06T10:00:00";

class MainScreen : public Journey {
 protected:
  void Arrive(const Json& saved) {
    Start({.saved = saved});
    TapWhenReady("UiLoading/bt_next");
    Until("UiMain");
  }

  // The names in the mini table, each after the number of its row.
  Strings MiniTable() {
    // RankItem0 to RankItem5 are tried and hidden ones left out; the number kept in front tells
    // which objects the game chose.
    Strings rows;
    for (int i = 0; i < 6; ++i) {
      const std::string row = "UiMain/RankRoot/RankItem" + std::to_string(i);
      if (Shown(row)) rows.push_back(std::to_string(i) + " " + Text(row + "/name"));
    }
    return rows;
  }

  // Events uses up what it returns, so a second call gives only the clicks made since the first.
  Strings Clicks() {
    Strings names;
    for (const Json& params : Events("element_use")) names.push_back(params["ui_name"]);
    return names;
  }
};

TEST_F(MainScreen, ShowsHerProgressAndNoLeagueBeforeHerFirstCup) {
  Arrive({{"guideindex", 6}, {"Diamond", 1650}, {"Fans", 128}, {"name", "Noor"}});
  EXPECT_EQ(Number("UiMain/CoinItem/value"), 1650);
  EXPECT_EQ(Number("UiMain/RoleItem/headbg/CoinItem/value"), 128);
  EXPECT_EQ(Text("UiMain/RoleItem/headbg/textname"), "Noor");
  // From ten to midnight is 14 hours, which the label writes as 13h 60m.
  EXPECT_EQ(Text("UiMain/Bt_Daily/textname"), "13h 60m");
  EXPECT_FALSE(Shown("UiMain/RankRoot"));
  EXPECT_THAT(Problems(), IsEmpty());
}

TEST_F(MainScreen, TheMiniTableShowsHerAmongHerNeighbours) {
  Arrive(InLeague(2));
  EXPECT_THAT(MiniTable(), ElementsAre("0 Rival 1", "1 Mira", "2 Rival 3"));
  EXPECT_TRUE(Shown("UiMain/RankRoot/RankItem1/ownbg"));
  EXPECT_FALSE(Shown("UiMain/RankRoot/RankItem0/ownbg"));
  EXPECT_TRUE(Shown("UiMain/RankRoot/RankItem0/ranknubimg"));

  Arrive(InLeague(4));
  EXPECT_THAT(MiniTable(), ElementsAre("0 Mira", "1 Rival 5", "2 Rival 6"));
  EXPECT_FALSE(Shown("UiMain/RankRoot/RankItem0/ranknubimg"));
  EXPECT_EQ(Number("UiMain/RankRoot/RankItem0/ranknubtext"), 4);

  Arrive(InLeague(50, /*size=*/50));
  // Last of 50, she closes the table: places 48 to 50, in objects 3 to 5 and not 0 to 2.
  EXPECT_THAT(MiniTable(), ElementsAre("3 Rival 48", "4 Rival 49", "5 Mira"));
}

TEST_F(MainScreen, APlaceInTheTopTwentyMovesHerUpOnceOnALaterDay) {
  Json saved = InLeague(20);
  saved["CurPlayData"] = kYesterday;
  Start({.saved = saved});
  TapWhenReady("UiLoading/bt_next");
  Wait(5);  // Input stays blocked from the curtain to the end of the ceremony.
  EXPECT_TRUE(Shown("UiMain/rankani/cups2/new"));
  EXPECT_THAT(Tap("UiMain/ButtonRoot/Bt_Live"), Not(HasSubstr("Bt_Live")));
  Gone("UiMain/rankani/show");
  EXPECT_THAT(Sprite("UiMain/RankRoot/RankItem4/rankbei"), EndsWith("icon_trophy_2.png"));

  // The clock is the same and the save is as the game left it, so a second ceremony on one day
  // would show here.
  Restart();
  TapWhenReady("UiLoading/bt_next");
  Until("UiMain");
  EXPECT_FALSE(Shown("UiMain/rankani/show"));
  EXPECT_EQ(Saved()["TrophyCupLev"], 2);
}

TEST_F(MainScreen, ASecondVoteInOneDayIsTurnedAway) {
  // 30007 is 7 March, the default clock's day, so the vote already counts as today's.
  Arrive({{"guideindex", 6}, {"GetDayDailyCoin", true}, {"GetMonthDat", 30007}});
  Tap("UiMain/Bt_Daily");
  Until("ToastTip");
  EXPECT_THAT(Text("ToastTip/Text"), HasSubstr("tomorrow"));
  EXPECT_THAT(Clicks(), ElementsAre("Vote_complete"));
  EXPECT_THAT(Panels(), Not(Contains("LoadingPanel")));
}

TEST_F(MainScreen, TheTutorialAllowsOneButtonAtEachOfItsFirstSteps) {
  const std::pair<std::string, std::string> steps[] = {
      {"Bt_DressUp", "dress"}, {"Bt_Live", "PK"}, {"Bt_OnLive", "live"}};
  // `done` is the step saved before the tap and, once raised, the step expected after it: 0 to 1,
  // 1 to 2, 2 to 3.
  for (int done = 0; const auto& [button, click] : steps) {
    Arrive({{"guideindex", done}, {"CurPlayData", kYesterday}});
    EXPECT_TRUE(Shown("UiGuideMask/handsicon"));
    EXPECT_THAT(Text("UiBubble/BubbleItemAi0/Text_Value"), Not(IsEmpty()));
    // The mask takes the touch, and the single click found below shows that the button got none.
    EXPECT_EQ(Tap("UiMain/Bt_Order"), "UiGuideMask/bg");
    EXPECT_EQ(Tap("UiMain/ButtonRoot/" + button), "UiGuideMask/" + button);

    EXPECT_THAT(Clicks(), ElementsAre(click));
    EXPECT_FALSE(Shown("UiGuideMask"));
    const Json saved = Saved();
    EXPECT_EQ(saved["guideindex"], ++done);
    EXPECT_EQ(saved["CurPlayData"], kYesterday) << "The league's daily test must wait";
  }
}

TEST_F(MainScreen, TheHandPointsAtTheBookOnceSheCanAffordASuit) {
  Arrive({{"guideindex", 3}, {"Diamond", 1499}});
  EXPECT_FALSE(Shown("UiGuideMask/handsicon"));

  Arrive({{"guideindex", 3}, {"Diamond", 1500}, {"Fans", 300}});
  EXPECT_TRUE(Shown("UiGoodDes")) << "The rating prompt comes first, and only once";
  EXPECT_FALSE(Shown("UiGuideMask/handsicon"));

  Restart();
  TapWhenReady("UiLoading/bt_next");
  Until("UiMain");
  EXPECT_TRUE(Shown("UiGuideMask/handsicon"));
  // Unlike in the first steps, the hand blocks nothing: another button still gets its tap.
  EXPECT_THAT(Tap("UiMain/Bt_Play"), StartsWith("UiMain/"));
  Tap("UiMain/Bt_TuJian");
  EXPECT_EQ(Saved()["guideindex"], 4);
}

}  // namespace
}  // namespace glamlet
