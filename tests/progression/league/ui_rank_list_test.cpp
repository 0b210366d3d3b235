/*
 * Drives the league panel through game time and reads its scroll, row opacity and clock. A
 * settlement is the animation that carries her row from an earlier place to the new one, and
 * PlayerData::LastRank requests it. Opening with kNoRank just scrolls to her row. The panel clears
 * LastRank once the settlement has played, so the tests set it anew before each opening.
 */
#include "progression/league/ui_rank_list.h"

#include "foundation/prelude.h"
#include "progression/main/ui_main.h"
#include "support/game_test.h"
#include "support/league_save.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

const std::string kList = "UiRank/UiRoot/ScrollView/Viewport/Content";

class LeagueListTest : public GameTest {
 protected:
  LeagueListTest() {
    GivenSaved(InLeague(100));
    StartGame();
    PassTitle();
  }

  // Exactly one row is marked as hers, and both values are set before SetShow, which fills the
  // panel from them.
  static void OpenAt(int place, int earlier_place = PlayerData::kNoRank) {
    for (RankPeople& row : PlayerData::rankPeoples) row.isown = row.ranknub == place;
    PlayerData::LastRank = earlier_place;
    UiRankList::Ins().SetShow();
  }

  // The first three places have fixed items outside the list, so the list's child 0 is place 4,
  // and place 10 is child 6.
  static Ref<Object> Row(int place) {
    return At(place <= 3 ? fmt::format("UiRank/UiRoot/RankItem{}", place - 1)
                         : fmt::format("{}/{}", kList, place - 4));
  }
  static float Alpha(int place) { return Row(place)->Get<CanvasGroup>()->alpha(); }
  static float Scroll() { return At(kList)->anchored_position().y; }
  static std::string Countdown() { return At("UiRank/UiRoot/timebg/time")->Get<Text>()->text(); }
};

TEST_F(LeagueListTest, OpensOnHerRowAndHidesTheRowsThatAShortLeagueLacks) {
  // Rows are 128 high and hers rests 77 below the top: place 10 gives 6 * 128 - 77 = 691. Place 4
  // would give -77 and stops at 0; place 98 gives 11955, which is also the list's end, so place
  // 100 stops there too.
  const std::pair<int, float> cases[] = {{2, 0}, {4, 0}, {10, 691}, {98, 11955}, {100, 11955}};
  for (const auto& [place, scroll] : cases) {
    OpenAt(place);
    RunFor(1);
    EXPECT_EQ(Scroll(), scroll) << place;
    EXPECT_TRUE(Row(place)->Find("ownbg")->active()) << place;
  }
  EXPECT_TRUE(Row(20)->Find("rankarrow")->active());
  EXPECT_FALSE(Row(21)->Find("rankarrow")->active());

  PlayerData::rankPeoples.resize(50);
  OpenAt(50);
  // Read before any frame runs, so a list that opened too far down and sprang back would show a
  // difference.
  const float scroll = Scroll();
  RunFor(1);
  EXPECT_EQ(Scroll(), scroll) << "It opened beyond the list's end";
  EXPECT_TRUE(Row(50)->active());
  EXPECT_FALSE(Row(51)->active());
}

TEST_F(LeagueListTest, TheSettlementCarriesHerRowFromAnyPlaceOntoItsNewOne) {
  struct Case {
    int from, to;
    float scroll;
  };
  // The cases cover rises over long and short ways, places that stay the same, both ends of the
  // list, and a fall from the podium into it.
  const Case cases[] = {{100, 60, 7091}, {100, 99, 11955}, {100, 100, 11955},
                        {99, 4, 0},      {40, 31, 3379},   {30, 30, 3251},
                        {12, 4, 0},      {4, 4, 0},        {2, 5, 51}};
  for (const auto& [from, to, scroll] : cases) {
    SCOPED_TRACE(fmt::format("from {} to {}", from, to));
    OpenAt(to, from);
    const Ref<Object> lifted = At("UiRank/UiRoot/RankItemAni");
    // The gap is measured on the canvas because the lifted row and the list's rows have different
    // parents.
    const auto distance_to = [&](int place) {
      const Vec2 gap = lifted->canvas_position() - Row(place)->canvas_position();
      return std::abs(gap.x) + std::abs(gap.y);
    };
    RunFor(1.6);
    EXPECT_EQ(lifted->Find<Text>("ranknubtext")->text(), std::to_string(from));
    EXPECT_LT(distance_to(from), 0.1);
    // Both real rows are invisible while the copy stands in for them. When from equals to, the
    // same row is counted twice, so 0 and 2 still hold.
    EXPECT_EQ(Alpha(from) + Alpha(to), 0);

    RunFor(1.5);
    // With the scroll stopped at 0, row 4 lies 77 higher than other targets, while the copy ends
    // 81.27 higher (-289.53 against -370.8). That leaves a gap of about 4.3.
    EXPECT_LT(distance_to(to), to == 4 ? 5 : 0.1);
    // Places 99 and 100 lie below the usual resting point, since the list cannot scroll further
    // for them.
    if (to <= 98) {
      EXPECT_NEAR(lifted->local_position().x, -4.55, 0.01);
      EXPECT_NEAR(lifted->local_position().y, to == 4 ? -289.53 : -370.8, 0.01);
    }
    EXPECT_EQ(Scroll(), scroll);
    EXPECT_EQ(Alpha(from) + Alpha(to), 2);

    RunFor(0.5);
    EXPECT_FALSE(lifted->active());
    // Cleared, so that the next opening does not play the same settlement again.
    EXPECT_EQ(PlayerData::LastRank, PlayerData::kNoRank);
  }
}

// For a place in the first three no row is flown; the podium's own item plays its animation, even
// when she was already there.
TEST_F(LeagueListTest, APodiumPlaceIsCheeredOnThePodium) {
  for (const auto& [from, to] : {std::pair{7, 3}, {3, 2}, {1, 1}}) {
    OpenAt(to, from);
    RunFor(1.5);
    EXPECT_TRUE(Row(to)->Get<Animator>()->playing()) << to;
    EXPECT_FALSE(IsActive("UiRank/UiRoot/RankItemAni"));
    EXPECT_EQ(PlayerData::LastRank, PlayerData::kNoRank);
  }
}

// The panel is closed 1.5 seconds in, while the settlement is still under way. Tapping the main
// screen's rank button then proves that closing led home, and the second visit must find no lifted
// row and no row left transparent.
TEST_F(LeagueListTest, LeavingAShowInMidSettlementLeadsHomeAndSpoilsNoLaterVisit) {
  UiMain::Ins().Hide();
  GameOnlyTime::_instance->ChangeGameTypeId(GameMode::kVersus);
  OpenAt(31, 40);
  RunFor(1.5);
  Tap("UiRank/UiRoot/Bt_Close");
  RunFor(3);
  EXPECT_FALSE(IsActive("UiRank"));

  Tap("UiMain/RankRoot/Bt_Rank");
  RunFor(1.6);
  EXPECT_TRUE(IsActive("UiRank"));
  EXPECT_FALSE(IsActive("UiRank/UiRoot/RankItemAni"));
  EXPECT_EQ(Alpha(31) + Alpha(40), 2);
  Tap("UiRank/UiRoot/Bt_Close");
  RunFor(0.5);
  EXPECT_FALSE(UiRankList::Loaded());
}

TEST_F(LeagueListTest, OneCountdownRunsToMidnightAndEndsWithThePanel) {
  WallClock::Set({2026, 3, 7, 23, 59, 30});
  OpenAt(10);
  EXPECT_EQ(Countdown(), "00:00:30");
  RunFor(1.5);
  EXPECT_EQ(Countdown(), "00:00:29");

  // The first countdown would tick half a second after this refill, and the new one does not.
  OpenAt(10);
  // The new countdown ticks a full second after the refill: 0.8 seconds is too early, 1.1 is
  // enough. Two running at once would already show a lower number here.
  RunFor(0.8);
  EXPECT_EQ(Countdown(), "00:00:29");
  RunFor(0.3);
  EXPECT_EQ(Countdown(), "00:00:28");

  UiRankList::Ins().Hide();
  RunFor(2);  // A tick into the destroyed panel would be a fault.
}

}  // namespace
}  // namespace glamlet
