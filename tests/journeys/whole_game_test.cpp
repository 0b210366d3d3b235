// The game from end to end: a new player's first two days, and every row that the tables ship.

#include <set>

#include <fmt/format.h>

#include "journeys/steps.h"

namespace glamlet {
namespace {

using testing::SizeIs;

constexpr char kHand[] = "UiGuideMask/handsicon";

// Keeps a running count of diamonds beside the game's own. The helpers read an amount from a
// result panel before they tap the button that leaves it, and ExpectHerDiamonds compares the count
// with the balance on the main screen.
class WholeGame : public Steps {
 protected:
  // Each of these plays a mode from the main screen and back, and keeps her accounts.
  void Vote() {
    CastVotes();
    diamonds_ += Number("UiDailyEnd/getcoin/HeadText");
    TapWhenReady("UiDailyEnd/Bt_Left");
    UntilHome();
  }

  void CollectContest() {
    TapWhenReady("UiMain/Bt_Ootd");
    Until("UiOotdBegin/EndRoot");
    diamonds_ += Number("UiOotdBegin/EndRoot/icon2/txt_nub");
    TapWhenReady("UiOotdBegin/EndRoot/Bt_Done");
    Gone("UiOotdBegin");
    Wait(3);
  }

  // Begins and ends on the order screen, so that it can be repeated; the caller opens that screen
  // and leaves it.
  void ServeOneOrder() {
    ServeCustomer();
    diamonds_ += Number("UiOrderLiveEnd/Bt_Collect/amount");
    TapWhenReady("UiOrderLiveEnd/Bt_Collect");
    Until("UiOrder");
  }

  // Works on the main screen only, where the balance is shown.
  void ExpectHerDiamonds() { EXPECT_EQ(Number("UiMain/CoinItem/value"), diamonds_); }

  // The balance that both a new game and the save of PastTheTutorial have to begin with, or the
  // first comparison fails.
  int diamonds_ = 500;
};

// The steps of the tutorial depend on one another: each starts on the screen where the one before
// it ended, so their order in the test matters.
class FirstDays : public WholeGame {
 protected:
  void DressForTheFirstTime() {
    TapWhenReady("UiGuideMask/Bt_DressUp");
    for (const int slot : {1, 2, 3, 6, 7, 8, 9, 10}) {
      OpenTab(slot);
      // Entries count from 0, so this is the fourth piece of each tab.
      Tap("DressPanel/panel/ItemScroll/Viewport/Content/#3");
      Wait(1);
    }
    EXPECT_TRUE(Shown(kHand)) << "It points at the save button";
    Tap("DressPanel/rightPanel/saveBtn");
    Gone("DressPanel");
  }

  void WinTheFirstShow() {
    TapWhenReady("UiGuideMask/Bt_Live");
    TapWhenReady("UiChooseCase/OtherRoot/Bt_Play");
    WearInVersus(kBeachDayPieces);
    Until("UiLiveEnd/Bt_Collect");
    diamonds_ += Number("UiLiveEnd/Bt_Collect/amount");
    CollectVersus();
  }

  void GoLiveAlone() {
    TapWhenReady("UiGuideMask/Bt_OnLive");
    PerformSolo();
    // Sets the count where the other modes add to it: 800 on the panel and 200 offered make 1000,
    // whatever the count was before.
    diamonds_ = Number("LiveEndPanel/CoinItem/value") + Number("LiveEndPanel/Bt_Collect/amount");
    CollectSolo();
  }

  void TakeAnOrder() {
    TapWhenReady("UiMain/Bt_Order");
    ServeOneOrder();
    TapWhenReady("UiOrder/Bt_Close");
    UntilHome();
  }

  void DeclineToRate() {
    Wait(1);
    // The panel need not come up, so its absence after a second is no failure.
    if (!Shown("UiGoodDes")) return;
    Until("UiGoodDes/Bt_Hide");
    Tap("UiGoodDes/Bt_Hide");
    Gone("UiGoodDes");
  }

  // Needs at least 1500 diamonds, the price of the suit, and ends on the main screen wearing it.
  void FollowTheHandToASuit() {
    for (const char* control : {"UiMain/Bt_TuJian", "UiCodex/bg/showViewNode/rightBtn",
                                "UiCodex/bg/showViewNode/showViewMask/count/#1/#0"}) {
      Wait(1);
      // Checked before each tap, because the tap itself would work without the hand.
      EXPECT_TRUE(Shown(kHand)) << control;
      Tap(control);
    }
    TapWhenReady("UiCodexDetailPanel/bg/diamondUnlockBtn");
    diamonds_ -= 1500;
    Until("GrowRewardPanel/Plate/name");
    Gone("GrowCutPanel");
    Tap("GrowRewardPanel/bg");
    TapWhenReady("UiCodexDetailPanel/bg/dressBtn");
    TapWhenReady("DressPanel/rightPanel/saveBtn");
    Gone("DressPanel");
    UntilHome();
  }

  // The first check compares the count with the running game, the second with what the restarted
  // game loaded from its save.
  void ComeBackAt(const std::string& clock) {
    ExpectHerDiamonds();
    Restart(clock);
    PassTitle();
    ExpectHerDiamonds();
  }
};

TEST_F(FirstDays, LeadThroughTheTutorialAndEveryMode) {
  Start();
  PassTitle();
  DressForTheFirstTime();
  WinTheFirstShow();
  ComeBackAt("2026-03-07T11:00:00");
  GoLiveAlone();
  DeclineToRate();
  TakeAnOrder();
  Vote();
  EnterContest();

  ComeBackAt("2026-03-07T19:00:00");
  DeclineToRate();
  CollectContest();
  ComeBackAt("2026-03-07T20:00:00");
  DeclineToRate();
  FollowTheHandToASuit();
  // Taken once the suit is on, to show at the end that two restarts and another day of play leave
  // the look as it was.
  const Json look = Saved()["MainBodyData"];

  // At this hour a contest can be entered and collected in one visit. The entry of the first day
  // was made after 11:00 and collected after a restart at 19:00.
  ComeBackAt("2026-03-08T18:30:00");
  Vote();
  EnterContest();
  CollectContest();
  TapWhenReady("UiMain/RankRoot/Bt_Rank");
  TapWhenReady("UiRank/UiRoot/Bt_Close");
  Gone("UiRank");
  TapWhenReady("UiMain/RoleItem/Bt_Setting");
  Wait(0.5);
  Type("UiSetting/bg/InputName", "Noor");
  Tap("UiSetting/bg/Tog_Music_On");

  ComeBackAt("2026-03-08T21:00:00");
  ExpectSaved({{"guideindex", 6},
               {"isshowgooddes", true},
               {"name", "Noor"},
               {"MainBodyData", look},
               {"Trophy", 1},
               {"Level", 2},
               {"OneLevel", 2},
               {"OrderLevel", 2},
               {"GetDayDressCoin", true},
               {"GetDayDailyCoin", true}});
  // Month and day stand without leading zeros: 7 March 2026 gives 2026_3_7.jpg.
  for (const char* photo : {"2026_3_7.jpg", "2026_3_8.jpg"}) {
    EXPECT_TRUE(std::filesystem::exists(data_folder() / "Pictures/Glamlet" / photo)) << photo;
  }
}

class EveryRow : public WholeGame {
 protected:
  void SetUp() override {
    Start({.saved = PastTheTutorial()});
    PassTitle();
  }

  // Plays one level after the other, until the level saved under `key` is the first again.
  void PlayOneRound(const std::string& key, const std::function<void(int level)>& play) {
    // With three levels the saved values run 2, 3, 1, and the 1 ends the round. A 1 right after
    // the first level does not count as the end: it fails the check against 2, as she has not
    // moved on.
    for (int level = 1;; ++level) {
      SCOPED_TRACE(fmt::format("{} {}", key, level));
      play(level);
      const int next = Saved()[key];
      if (next == 1 && level > 1) return;
      ASSERT_EQ(next, level + 1);
    }
  }
};

TEST_F(EveryRow, OfTheVersusShowCanBePlayed) {
  PlayOneRound("Level", [this](int level) {
    TapWhenReady("UiMain/ButtonRoot/Bt_Live");
    TapWhenReady("UiChooseCase/OtherRoot/Bt_Play");
    // The first card shifts with the level, so that all three places get their turn: level 2 taps
    // 2, 0, 1 and so on, until no more cards come.
    for (int step = level; UntilCards("UiLive"); ++step) {
      ApplyCard(fmt::format("UiLive/ChooseRoot/Choose{}", step % 3));
    }
    CollectVersus();
  });
}

TEST_F(EveryRow, OfTheSoloShowCanBePassedWithFreePieces) {
  PlayOneRound("OneLevel", [this](int) {
    TapWhenReady("UiMain/ButtonRoot/Bt_OnLive");
    PerformSolo();
    CollectSolo();
  });
}

TEST_F(EveryRow, OfTheOrdersCanBeServedAndSoCanOneMore) {
  TapWhenReady("UiMain/Bt_Order");
  Until("UiOrder");
  // One more than the map has places: with ten of them she serves eleven orders, and the saved
  // level is then 12.
  const int orders = Children("UiOrder/ScrollView/Viewport/Content/MapRoot").size() + 1;
  for (int order = 1; order <= orders; ++order) {
    SCOPED_TRACE(order);
    ServeOneOrder();
  }
  ExpectSaved({{"OrderLevel", orders + 1}, {"Diamond", diamonds_}});
}

TEST_F(EveryRow, OfTheWeekHasAContestAndAVote) {
  std::set<std::string> themes;
  // The 10th to the 16th are seven days in a row. The set drops duplicates, so seven themes at the
  // end mean that no day repeats another.
  for (int day = 10; day < 17; ++day) {
    SCOPED_TRACE(day);
    Restart(fmt::format("2026-03-{}T19:00:00", day));
    PassTitle();
    Vote();
    EnterContest();
    CollectContest();
    ExpectHerDiamonds();
    // The contest is opened once more just to read its theme; the restart of the next round leaves
    // it again.
    TapWhenReady("UiMain/Bt_Ootd");
    themes.insert(Text("UiOotdBegin/headroot/Txt_tip"));
  }
  EXPECT_THAT(themes, SizeIs(7));
}

}  // namespace
}  // namespace glamlet
