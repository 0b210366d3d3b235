/*
 * Plays the daily vote in the running game, from the main screen through five turns to the reward
 * and back home. Vote() does the voting and returns the reward on offer but does not collect it,
 * so each test chooses how to end: with the plain reward, with an advert, or after midnight. The
 * tests then look at the diamonds shown and saved, and at whether the vote opens again.
 */
#include "journeys/steps.h"

namespace glamlet {
namespace {

class DailyVote : public Steps {
 protected:
  static constexpr int kDiamonds = 500;

  void SetUp() override {
    Start({.saved = {{"guideindex", 6}, {"BeginPlayNub", 2}, {"Diamond", kDiamonds}}});
    PassTitle();
  }

  // Votes for left and right in turn, and answers the reward on offer.
  int Vote() {
    // Expects the main screen, and leaves the game on UiDailyEnd with the reward not yet
    // collected.
    TapWhenReady("UiMain/Bt_Daily");
    Until("UiDaily/Bt_Left");
    int right_answers = 0;
    for (int turn = 0; turn < 5; ++turn) {
      const std::string chosen = turn % 2 ? "Right" : "Left";
      const std::string other = turn % 2 ? "Left" : "Right";
      Tap("UiDaily/Bt_" + chosen);
      Wait(1);
      Tap("UiDaily/Bt_" + other);  // Too late to change her mind.

      // A tie counts as right, because the chosen side only has to be liked at least as much.
      const bool correct = Likes(chosen) >= Likes(other);
      right_answers += correct;
      const std::string mark = "UiDaily/LeftAniRoot/getroot" + std::to_string(turn) + "/root/";
      EXPECT_EQ(Shown(mark + "get"), correct);
      EXPECT_EQ(Shown(mark + "no"), !correct);
      EXPECT_TRUE(Shown("UiDaily/Bt_" + chosen + "/icon"));
      EXPECT_FALSE(Shown("UiDaily/Bt_" + other + "/icon"));
      EXPECT_EQ(Number("UiDaily/LeftAniRoot/HeadText"), right_answers);
      Wait(1.5);
    }
    const int reward = Number("UiDailyEnd/getcoin/HeadText");
    // With three right answers this is 50 + 30 = 80, and the range runs from 50 to 100.
    EXPECT_EQ(reward, 50 + 10 * right_answers);
    return reward;
  }

  int Likes(const std::string& side) { return Number("UiDaily/Sorce_" + side + "/HeadText"); }

  void ExpectHomeWith(int diamonds) {
    Until("UiMain/Bt_Daily");
    Gone("LoadingPanel");
    EXPECT_FALSE(Exists("UiDaily"));
    EXPECT_FALSE(Exists("UiDailyEnd"));
    EXPECT_EQ(Number("UiMain/CoinItem/value"), diamonds);
    EXPECT_EQ(Saved()["Diamond"], diamonds);
  }

  // Taps the button and gives the screen 3 seconds to appear. When the vote is not refused, this
  // leaves it open, which PaysOnceADay uses to read its title.
  bool Refused() {
    TapWhenReady("UiMain/Bt_Daily");
    Wait(3);
    return !Exists("UiDaily");
  }
};

TEST_F(DailyVote, PaysOnceADay) {
  const int reward = Vote();
  TapWhenReady("UiDailyEnd/Bt_Left");
  // A second tap, on the doubling button, must not add to the reward already taken.
  Tap("UiDailyEnd/Bt_Right");
  ExpectHomeWith(kDiamonds + reward);
  EXPECT_TRUE(Refused());

  Restart("2026-03-07T23:00:00");
  PassTitle();
  EXPECT_TRUE(Refused());

  Restart("2026-03-08T08:00:00");
  PassTitle();
  EXPECT_FALSE(Refused());
  EXPECT_EQ(Text("UiDaily/HeadBg/HeadText"), "Royal Ball");
}

TEST_F(DailyVote, AnAdvertDoublesTheReward) {
  const int reward = Vote();
  TapWhenReady("UiDailyEnd/Bt_Right");
  ExpectHomeWith(kDiamonds + 2 * reward);
}

TEST_F(DailyVote, AVoteAfterMidnightLeavesTheNewDaysContestOpen) {
  Start({.saved = {{"guideindex", 6},
                   {"BeginPlayNub", 2},
                   {"Diamond", kDiamonds},
                   {"GetDayDress", true},
                   {"GetMonthDat", 20260306},
                   {"GetDayDressSource1", 120}},
         .clock = "2026-03-06T23:59:30"});
  PassTitle();
  Vote();
  // The game began 30 seconds before midnight and the turns alone take 12.5, so the reward is
  // collected on 7 March. That uses up the vote of that day, but Bt_Ootd must still open its own
  // screen.
  Wait(30);
  TapWhenReady("UiDailyEnd/Bt_Left");
  Until("UiMain/Bt_Daily");

  Restart("2026-03-07T10:00:00");
  PassTitle();
  TapWhenReady("UiMain/Bt_Ootd");
  Until("UiOotdBegin/StartRoot");
  TapWhenReady("UiOotdBegin/Bt_Hide");
  Gone("UiOotdBegin");
  EXPECT_TRUE(Refused());
}

TEST_F(DailyVote, TheRewardCanStillBeCollectedWhenNoAdvertPays) {
  const int reward = Vote();
  for (const char* ending : {"skip", "fail", "none"}) {
    SCOPED_TRACE(ending);
    Advert(ending);
    // Lets the previous attempt pass. Tap returns what was hit, so the check proves that the
    // button is still there to be tapped after each failed advert.
    Wait(5);
    EXPECT_EQ(Tap("UiDailyEnd/Bt_Right"), "UiDailyEnd/Bt_Right");
  }
  EXPECT_EQ(Tap("UiDailyEnd/Bt_Right"), "UiDailyEnd/Bt_Right");  // So soon, it is ignored.
  EXPECT_EQ(Number("UiDailyEnd/CoinItem/value"), kDiamonds);

  Tap("UiDailyEnd/Bt_Left");
  ExpectHomeWith(kDiamonds + reward);
}

}  // namespace
}  // namespace glamlet
