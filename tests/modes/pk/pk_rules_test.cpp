/*
 * Checks the rules of the versus show in three layers. Plain tests cover the verdict, the marks,
 * the rival's choices and the rewards. PkSteps runs PkData and PkTally on a small table of its
 * own, where every sum can be followed by hand. PkBalance plays the shipped levels thousands of
 * times with different ways to choose, so a change to rules or tables that spoils the balance
 * fails here.
 */
#include "modes/pk/pk_rules.h"

#include <iostream>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "foundation/tables/constants.h"
#include "foundation/tables/global_excel_data.h"
#include "support/game_test.h"
#include "wardrobe/dress/dress_theme.h"

namespace glamlet {
namespace {

using enum Verdict;
using testing::ElementsAre;

// Every value that `draw` comes up with.
std::set<int> Outcomes(auto draw) {
  std::set<int> seen;
  // Enough draws that each of a few equally likely outcomes turns up. The set is sorted, so
  // callers list what they expect in rising order.
  for (int i = 0; i < 200; ++i) seen.insert(draw());
  return seen;
}

TEST(PkRules, TheHigherTotalWinsUnlessBothAreAboveAHundred) {
  // 150 to 100 is a win, since only one side is above a hundred; 150 to 101 is a draw, although
  // the totals differ.
  const std::tuple<int, int, Verdict> cases[] = {{100, 99, kWin}, {150, 100, kWin},
                                                 {40, 41, kLose}, {100, 101, kLose},
                                                 {57, 57, kDraw}, {150, 101, kDraw}};
  for (const auto& [own, rival, verdict] : cases) {
    EXPECT_EQ((PkTally{.OwnSource = own, .AiSource = rival}.Decide()), verdict) << own << rival;
  }
}

TEST(PkRules, BoardsShowTensAndFavourOnlyTheWinner) {
  // 95 shows as 9, and the winner may get 10. The mark stays within 0 and 10, so 110 gives 10 and
  // -30 gives 0 even when favoured.
  EXPECT_THAT(Outcomes([] { return DrawBoardMark(95, false); }), ElementsAre(9));
  EXPECT_THAT(Outcomes([] { return DrawBoardMark(95, true); }), ElementsAre(9, 10));
  EXPECT_THAT(Outcomes([] { return DrawBoardMark(110, true); }), ElementsAre(10));
  EXPECT_THAT(Outcomes([] { return DrawBoardMark(-30, true); }), ElementsAre(0));
}

TEST(PkRules, TheRivalAvoidsThePlayersCardAndGiftsFollowThePiece) {
  // Without a pick of hers the rival has all three cards; once she holds card 1, 0 and 2 are left.
  // The gifts change between a score of 9 and one of 10.
  EXPECT_THAT(Outcomes([] { return DrawRivalPick(kNoPick); }), ElementsAre(0, 1, 2));
  EXPECT_THAT(Outcomes([] { return DrawRivalPick(1); }), ElementsAre(0, 2));
  EXPECT_THAT(Outcomes([] { return DrawGiftForRival(10); }), ElementsAre(4, 5));
  EXPECT_THAT(Outcomes([] { return DrawGiftForRival(9); }), ElementsAre(6, 7));
  EXPECT_THAT(Outcomes([] { return DrawGiftForPlayer(10); }), ElementsAre(8, 9));
  EXPECT_THAT(Outcomes([] { return DrawGiftForPlayer(9); }), ElementsAre(10, 11));
}

TEST(PkRules, FansGrowWithEveryShowAndAnythingButAWinCostsTwenty) {
  // A win pays 57 * 2 = 114, a loss (57 - 20) * 5 = 185. The twenty come off only above 20: 21
  // leaves 1 * 3 = 3, while 20 is kept whole and gives 60.
  EXPECT_EQ(RewardFor(kWin, 57, 2).fans, 114);
  EXPECT_EQ(RewardFor(kLose, 57, 5).fans, 185);
  EXPECT_EQ(RewardFor(kDraw, 21, 3).fans, 3);
  EXPECT_EQ(RewardFor(kDraw, 20, 3).fans, 60);
}

class PkSteps : public testing::Test {
 protected:
  PkSteps() {
    // Cards 1 and 4 carry the flag, and each score is ten times the id, so that a score in a check
    // tells which card it came from.
    GlobalExcelData::dressUpExcelData.Load({{.id = 1, .Score = 10, .ShowAD = 1},
                                            {.id = 2, .Score = 20},
                                            {.id = 3, .Score = 30},
                                            {.id = 4, .Score = 40, .ShowAD = 1}});
  }

  // An ampersand parts the steps and an underscore the cards: the first step offers 1, 2 and 3,
  // the second 1, 4 and 4, which are all flagged.
  const PKLevelExcelItem level_{.CharacterID = "1_2",
                                .PlayerBonus = 3,
                                .DressupID = "1_2_3&1_4_4",
                                .RandomID = "4_3_2_1&1_2_3",
                                .Bubble = "1_2"};
};

TEST_F(PkSteps, OnlyThePlayersPicksEarnTheBonusAndFlaggedCardsAreNeverPickedForHer) {
  const PkData show(level_);
  // Card 0 of the first step is flagged, so the fallback is the next one. The second step has
  // flagged cards only, which leaves no pick.
  EXPECT_EQ(FallbackPick(show.PkAdList[0]), 1);
  EXPECT_EQ(FallbackPick(show.PkAdList[1]), kNoPick);

  PkTally tally;
  tally.AddRivalPick(30, 30);
  // The bonus lifts her 20 to 26 and her 10 fans to 16, while the rival's 30 stays as it is.
  tally.AddPlayerPick(20, 10, PlayerBonusIn(show));
  tally.EndStep();
  EXPECT_EQ(tally.OwnSource, 26);
  EXPECT_EQ(tally.OwnFans, 16);
  EXPECT_EQ(tally.AiSource, 30);

  PkTally idle;
  // A step without any pick still brings her one fan.
  idle.EndStep();
  EXPECT_EQ(idle.OwnFans, 1);
}

TEST_F(PkSteps, AlternativesComeInThreesAndWrapRound) {
  PkData show(level_);
  // The list 4, 3, 2, 1 gives its first three, then the 1 filled up from the front with 4 and 3.
  // The third call starts at the front again and does not go on with the 2.
  for (const Cards cards : {Cards{4, 3, 2}, {1, 4, 3}, {4, 3, 2}}) {
    show.NewPkRam(0);
    EXPECT_EQ(show.PkList[0], cards);
  }
  // Scores and flags have to change along with the cards, or a step would count the pieces it
  // showed before.
  EXPECT_THAT(show.PkSourceList[0], ElementsAre(40, 30, 20));
  EXPECT_THAT(show.PkAdList[0], ElementsAre(1, 0, 0));
}

// Plays the shipped levels by the real rules, and prints how they turn out.
class PkBalance : public GameTest {
 protected:
  static constexpr int kShows = 4000;
  using Taste = int (*)(const Cards& scores);

  // Shares of all shows in percent. A show with both totals above a hundred counts in
  // `both_on_top` and also as a draw in `of`.
  struct Shares {
    std::map<Verdict, double> of;
    double both_on_top = 0;
  };

  PkBalance() { StartGame(); }

  // Gives the index of the card; among equal scores the first one wins.
  static int Best(const Cards& scores) { return std::ranges::max_element(scores) - scores.begin(); }
  static int Worst(const Cards& scores) {
    return std::ranges::min_element(scores) - scores.begin();
  }
  static int Any(const Cards&) { return Random::Range(0, 3); }

  // She takes one to six real seconds over a card, which pass at half speed.
  static PkTally Play(const PkData& show, Taste taste) {
    PkTally tally;
    for (int step = 0; step < show.step_count(); ++step) {
      const Cards& scores = show.PkSourceList[step];
      const int card = taste(scores);
      // The upper end is excluded, so this gives 0.5 to 3.0 seconds of the show's time in steps of
      // a tenth.
      const float picked_at = Random::Range(5, 31) / 10.f;
      // No wait means that the rival plays no card in this step. If she picked before the wait was
      // over, her card is taken and the rival chooses from the other two.
      if (const std::optional<float> wait = DrawRivalWait()) {
        const int rivals_card = DrawRivalPick(picked_at < *wait ? card : kNoPick);
        tally.AddRivalPick(scores[rivals_card], /*fans=*/0);
      }
      tally.AddPlayerPick(scores[card], /*fans=*/0, PlayerBonusIn(show));
    }
    return tally;
  }

  static Shares Simulate(const PkData& show, Taste taste) {
    Shares shares;
    for (int i = 0; i < kShows; ++i) {
      const PkTally tally = Play(show, taste);
      shares.of[tally.Decide()] += 100.0 / kShows;
      if (tally.OwnSource > 100 && tally.AiSource > 100) shares.both_on_top += 100.0 / kShows;
    }
    return shares;
  }
};

TEST_F(PkBalance, TheBestCardOfEveryStepIsTheOnlyOneOfTheTheme) {
  for (const PKLevelExcelItem& level : GlobalExcelData::pKLevelExcelData->items) {
    // The solo level of the same number lists a theme's pieces.
    const DressTheme theme(
        GlobalExcelData::liveQuestExcelData->Require(level.TopicTheme).DressupID);
    const PkData show(level);
    for (int step = 0; step < show.step_count(); ++step) {
      for (int card = 0; card < kCardsPerStep; ++card) {
        const int item = show.PkList[step][card];
        // Compared for every card, so it holds both ways: the best card belongs to the theme, and
        // the other two do not.
        EXPECT_EQ(theme.Has(item), card == Best(show.PkSourceList[step]))
            << level.id << ": " << item;
      }
    }
  }
}

TEST_F(PkBalance, TasteDecidesEveryLevel) {
  // The limit itself is not a level. The shows use the cards a level lists, without asking for
  // alternatives.
  for (int id = 1; id < ConstantInt(Constant::kPkLevelLimit); ++id) {
    const PkData show(GlobalExcelData::pKLevelExcelData->Require(id));
    Shares best = Simulate(show, Best), worst = Simulate(show, Worst), any = Simulate(show, Any);
    std::cout << fmt::format(
        "level {:2}: best picks win {:5.1f} %, worst lose {:4.1f} %, random win {:4.1f} %, "
        "both above 100 {:.1f} %\n",
        id, best.of[kWin], worst.of[kLose], any.of[kWin], best.both_on_top);
    SCOPED_TRACE(id);
    // The limits leave room for chance: choosing well has to win four shows in five, choosing
    // badly has to lose three in five, and a draw by two high totals has to stay rare.
    EXPECT_GE(best.of[kWin], 80);
    EXPECT_GE(worst.of[kLose], 60);
    EXPECT_LT(best.both_on_top, 2);
  }
}

}  // namespace
}  // namespace glamlet
