/*
 * Plays the versus show through its screens, from the live button of the main screen over the
 * roulette and the dressing steps to the result, and checks what is shown, heard, reported and
 * saved. The tests enter through OpenRoulette, which starts from a save with a chosen level and
 * number of shows. From there they tap their way on or let the timers run. Amounts expected at the
 * end build on the fixed diamonds and fans of that save.
 */
#include "journeys/steps.h"

namespace glamlet {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

constexpr char kPlay[] = "UiChooseCase/OtherRoot/Bt_Play";
constexpr char kReselect[] = "UiChooseCase/OtherRoot/Bt_Restart";
constexpr char kCollect[] = "UiLiveEnd/Bt_Collect";

class Versus : public Steps {
 protected:
  // Returns with the play button on screen. The 1000 diamonds and 40 fans are the base of the sums
  // in the ExpectSaved calls below, so they change together.
  void OpenRoulette(int level, int shows_played = 0) {
    Start({.saved = {{"guideindex", 6},
                     {"BeginPlayNub", 2},
                     {"isshowgooddes", true},
                     {"Diamond", 1000},
                     {"Fans", 40},
                     {"Level", level},
                     {"liveGameNum", shows_played}}});
    PassTitle();
    TapWhenReady("UiMain/ButtonRoot/Bt_Live");
    Until(kPlay);
  }

  // Has to be called before the collect button is tapped, as the number is read from the result
  // panel.
  int FansOffered() {
    Until(kCollect);
    return Number("UiLiveEnd/Rewards/Fans/value");
  }
};

TEST_F(Versus, TheVerdictIsHeardOnceTheAdvertHasClosed) {
  OpenRoulette(1);
  // Set before the tap on play, so that it already holds when the advert comes up. The advert then
  // stays until its close button is tapped.
  Advert("manual");
  Tap(kPlay);
  WearInVersus(kBeachDayPieces);
  TapWhenReady("HouseAdvert/Bt_Close");
  Gone("HouseAdvert");
  EXPECT_THAT(Sounds(), Contains("level_WIN"));
}

TEST_F(Versus, DressingForTheThemeWinsATrophyAndLeadsToTheLeague) {
  OpenRoulette(1);
  // Read while the roulette is open, because the next screen has to show the same rival.
  const std::string rival = Text("UiChooseCase/Role/Role1/headbg/textname");
  Tap(kPlay);
  EXPECT_EQ(Text("UiLiveBgin/LiveRoleItem1/headbg/textname"), rival);
  EXPECT_GT(Number("UiLiveBgin/LiveRoleItem1/headbg/fs"), 40);

  WearInVersus(kBeachDayPieces);
  EXPECT_EQ(Text("UiLive/HeadRoot/HeadBg/HeadText"), "Beach Day");
  Until("UiLive/SourceRoot/Ban2/Text_Source");
  EXPECT_GE(Number("UiLive/SourceRoot/Ban2/Text_Source"), 9);
  EXPECT_THAT(Sprite("UiLive/SourceRoot/Ban2"), EndsWith("pk_img_score01.png"));

  const int fans = FansOffered();
  EXPECT_GE(fans, 90);
  EXPECT_TRUE(Shown("UiLiveEnd/HeadRoot/Win"));
  EXPECT_EQ(Number("UiLiveEnd/Bt_Collect/amount"), 300);
  EXPECT_EQ(Events("item_use").size(), 6);
  TapWhenReady(kCollect);
  Until("UiRank");
  EXPECT_FALSE(Exists("UiLive"));
  Wait(6);  // The settlement.
  Tap("UiRank/UiRoot/Bt_Close");
  Until("UiMain/ButtonRoot/Bt_Live");
  EXPECT_THAT(Sprite("UiCommBg/bg"), EndsWith("/0.jpg"));
  // 1000 diamonds and the 300 of the win make 1300.
  ExpectSaved(
      {{"Diamond", 1300}, {"Fans", 40 + fans}, {"Level", 2}, {"Trophy", 1}, {"liveGameNum", 1}});
}

TEST_F(Versus, IgnoringTheThemeLosesAndLeadsHomeAfterTheLastLevel) {
  // With four shows behind her this is the fifth, which is why the fans must divide by five.
  OpenRoulette(12, 4);
  Tap(kPlay);
  WearInVersus({20133, 60033, 70113, 80093, 90033, 130033});
  const int fans = FansOffered();
  EXPECT_TRUE(Shown("UiLiveEnd/HeadRoot/Lose"));
  EXPECT_EQ(fans % 5, 0) << "The fifth show pays five times";
  const Json report = Events("game_complete").at(0);
  EXPECT_EQ(report["mode_level"], 12);
  EXPECT_EQ(report["mode_level_progress"], 2);

  TapWhenReady(kCollect);
  Until("UiMain/ButtonRoot/Bt_Live");
  EXPECT_FALSE(Exists("UiLive"));
  EXPECT_FALSE(Exists("UiLiveEnd"));
  // Losing still pays 150 diamonds on top of the 1000, and level 12 is followed by level 1.
  ExpectSaved({{"Diamond", 1150}, {"Fans", 40 + fans}, {"Level", 1}, {"Trophy", 0}});
}

TEST_F(Versus, APlayerWhoNeverTapsIsCarriedThroughToTheResult) {
  OpenRoulette(2);
  // Gone and Until give back the seconds they waited, so each figure counts from the end of the
  // wait before it.
  EXPECT_NEAR(Gone(kPlay), 6, 0.1);
  EXPECT_NEAR(Until("UiLive"), 4.5, 0.1);
  Until("UiLive/ChooseRoot/Choose2");
  EXPECT_THAT(Problems(), IsEmpty());
  // The rest of five steps at half speed takes 51 seconds, and the judging at full speed 17.
  EXPECT_NEAR(Until("UiLiveEnd"), 51 + 17, 1.5);

  // ElementsAre checks the order as well as the count: one piece for each of the five steps.
  std::vector<int> worn;
  for (const Json& use : Events("item_use")) worn.push_back(use["item_id"]);
  EXPECT_THAT(worn, ElementsAre(20043, 60143, 70033, 110031, 80103)) << "The first cards";
}

TEST_F(Versus, ReselectingMovesThreeLevelsOnAndPutsOffTheStart) {
  const auto card = [&](int index) {
    return Sprite("UiChooseCase/OtherRoot/CaseItem" + std::to_string(index));
  };
  // From level 8 the first reselection leads to 11. Three more would be 14, past the last level,
  // and the show goes to 1 instead of 2.
  OpenRoulette(8);
  EXPECT_THAT(card(3), EndsWith("/7.png"));
  TapWhenReady(kReselect);
  EXPECT_FALSE(Shown(kPlay));
  Until(kPlay);
  EXPECT_EQ(Text("UiChooseCase/OtherRoot/HeadRoot/value"), "Ranch Rodeo");
  EXPECT_THAT(card(0), EndsWith("/11.png"));
  const Json rect = Get("UiChooseCase/OtherRoot/CaseItem0")["rect"];
  // The left edge plus half the width is the middle of the card: one 200 wide would have to begin
  // at about 440.
  EXPECT_NEAR(rect[0].get<double>() + rect[2].get<double>() / 2, 540, 2);

  TapWhenReady(kReselect);
  Until(kPlay);
  EXPECT_THAT(card(0), EndsWith("/1.png"));
  // The countdown lasts its full six seconds again, counted from the return of the play button.
  EXPECT_NEAR(Gone(kPlay), 6, 0.1);
  ExpectSaved({{"Level", 1}});
}

}  // namespace
}  // namespace glamlet
