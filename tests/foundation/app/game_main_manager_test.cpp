/*
 * Checks that heads, backgrounds and gift box progress are saved as they change. Changes go
 * through manager_, and Reloaded reads them back with a fresh manager, so a value kept only in
 * memory fails the test. The game has to be started before Init.
 */
#include "foundation/app/game_main_manager.h"

#include <algorithm>

#include "foundation/tables/global_excel_data.h"
#include "support/game_test.h"

namespace glamlet {
namespace {

class GameMainManagerTest : public GameTest {
 protected:
  GameMainManagerTest() {
    StartGame();
    manager_.Init();
  }

  // What the next run would find.
  static GameMainManager Reloaded() {
    GameMainManager next;
    next.Init();
    return next;
  }

  GameMainManager manager_;
};

TEST_F(GameMainManagerTest, KeepsWonHeadsAndBackgrounds) {
  EXPECT_EQ(
      std::ranges::count_if(manager_.HeadDict(), [](auto head) { return head.second.isShow; }), 12);
  // Head 1 is among the twelve shown from the start, so winning it again must not mark it new.
  manager_.UnlockHead(1);
  manager_.UnlockHead(13);
  manager_.UnlockBg(5);
  EXPECT_FALSE(Reloaded().HeadDict().at(1).isNew);
  EXPECT_TRUE(Reloaded().HeadDict().at(13).isNew);
  EXPECT_TRUE(Reloaded().IsBgUnlock(5));
  EXPECT_FALSE(Reloaded().IsBgUnlock(6));

  manager_.OnClickHead(13);
  EXPECT_FALSE(Reloaded().HeadDict().at(13).isNew);
  EXPECT_TRUE(Reloaded().HeadDict().at(13).isShow);
}

TEST_F(GameMainManagerTest, SixWinsFillEachGiftBoxAndTheLastRepeats) {
  const int boxes = static_cast<int>(GlobalExcelData::pkRewardExcelData->items.size());
  // Runs once more than there are boxes, so the last round meets the last box again.
  for (int box = 0; box <= boxes; ++box) {
    manager_.AddPKRewardNum(4);
    manager_.GetPkReward1();
    // With 4 wins the box is not full and must stay; the next 4 make 8, held at 6, and only then
    // does an update move on.
    manager_.UpdatePkReward();
    manager_.AddPKRewardNum(4);
    const PkRewardData full = Reloaded().CurrentPkRewardData();
    EXPECT_EQ(full.configIndex, std::min(box, boxes - 1));
    EXPECT_EQ(full.currentNum, 6);
    EXPECT_TRUE(full.isGetReward1);

    manager_.UpdatePkReward();
    EXPECT_EQ(Reloaded().CurrentPkRewardData().currentNum, 0);
    EXPECT_FALSE(Reloaded().CurrentPkRewardData().isGetReward1);
  }
}

}  // namespace
}  // namespace glamlet
