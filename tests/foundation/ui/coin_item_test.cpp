/*
 * Follows a counter on screen while the player's diamonds and fans change. The counter is built
 * from a small template, told what to follow and read back through its text. It must let go when
 * hidden or destroyed, and a number set directly must win over a count-up.
 */
#include "foundation/ui/coin_item.h"

#include "foundation/prelude.h"
#include "support/game_test.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

class CoinItemTest : public GameTest {
 protected:
  CoinItemTest() {
    StartGame();
    counter_.Init(*Build(R"({"name": "CoinItem", "children": [
        {"name": "icon", "image": {}}, {"name": "value", "text": {"text": "0"}}]})"));
    PlayerData::Diamond = 40;
    PlayerData::Fans = 100;
  }

  int shown() const { return std::stoi(counter_.text_nub->text()); }

  CoinItem counter_;
};

TEST_F(CoinItemTest, FollowsDiamondsUntilItIsHiddenOrDestroyed) {
  counter_.Follow(CoinType::kDiamonds);
  EXPECT_EQ(shown(), 40);
  // A negative cost adds, so 40 becomes 45.
  PlayerData::CostDiamond(-5);
  EXPECT_EQ(shown(), 45);

  counter_.Hide();
  PlayerData::CostDiamond(-5);
  EXPECT_FALSE(counter_.object().active());

  counter_.SetItem(CoinType::kDiamonds);
  counter_.object().Destroy();
  EXPECT_NO_THROW(PlayerData::CostDiamond(-5));
}

TEST_F(CoinItemTest, FansCountUpUntilAnotherNumberIsSet) {
  counter_.Follow(CoinType::kFans, true);
  // CostFans adds its amount: 100 becomes 1000, and the shown number climbs there within 0.55 s.
  PlayerData::CostFans(900);
  RunFor(0.25);
  EXPECT_GT(shown(), 100);
  EXPECT_LT(shown(), 1000);
  RunFor(0.3);
  EXPECT_EQ(shown(), 1000);

  PlayerData::CostFans(900);
  // Set before the count-up to 1900 has run, which must not overwrite the 250 later.
  counter_.SetItem(CoinType::kFans, false, 250);
  RunFor(0.6);
  EXPECT_EQ(shown(), 250);
}

}  // namespace
}  // namespace glamlet
