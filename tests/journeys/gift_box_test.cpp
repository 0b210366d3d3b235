/*
 * Follows the gift box through its stages across two boxes, opening the UiGift screen directly
 * with a won or a lost game instead of playing one. Each Fill() opens the screen and waits for its
 * button, a reward panel may then have to be answered, and GoOn() returns to the main screen.
 */
#include "journeys/journey.h"

namespace glamlet {
namespace {

using testing::EndsWith;
using testing::IsEmpty;

class GiftBox : public Journey {
 protected:
  void Arrive() {
    Start({.saved = {{"guideindex", 6}, {"Diamond", 0}}});
    TapWhenReady("UiLoading/bt_next");
    Until("UiMain");
  }

  void Fill(bool won) {
    // The suffix marks a lost game, which also moves the box forward.
    Open(won ? "UiGift" : "UiGift:lost");
    Until("UiGift/Bt_Next");
    Wait(1);
    EXPECT_THAT(Problems(), IsEmpty());
  }

  void GoOn() {
    Tap("UiGift/Bt_Next");
    Gone("UiGift");
    Until("UiMain");
  }
};

TEST_F(GiftBox, GivesAHeadHalfwayAndDiamondsWhenFullAndTheNextBoxASuit) {
  Arrive();
  Fill(true);
  EXPECT_FALSE(Shown("UiGift/slin/reward1/get"));
  GoOn();

  Fill(false);
  EXPECT_THAT(Sprite("PKGetHeadPanel/bg/icon"), EndsWith("head13.png"));
  Tap("PKGetHeadPanel/bg/getBtn");
  EXPECT_EQ(Saved()["SaveHeadDict"]["13"]["isShow"], true);
  GoOn();

  Fill(true);
  // The halfway reward was collected on the last visit, so its panel must not return although its
  // mark stays.
  EXPECT_FALSE(Exists("PKGetHeadPanel")) << "The head is given once";
  EXPECT_TRUE(Shown("UiGift/slin/reward1/get"));
  GoOn();

  Fill(true);
  Tap("PKGetDiamondPanel/bg/getBtn");
  EXPECT_FALSE(Shown("PKGetDiamondPanel/bg/getBtn"));
  Gone("PKGetDiamondPanel");
  EXPECT_EQ(Saved()["Diamond"], 200);
  GoOn();

  Fill(true);
  EXPECT_THAT(Sprite("UiGift/slin/reward2"), EndsWith("gift1.png"));
  GoOn();
  Fill(true);
  Tap("PKGetHeadPanel/bg/getBtn");
  GoOn();
  Open("UiGift");
  Until("GrowRewardPanel");
  const Json saved = Saved();
  EXPECT_EQ(saved["SaveCodexDict"]["121"]["isUnlock"], true);
  // The second box is now complete as well: the index stands at 2 and the count is back at 0 for
  // the next one.
  EXPECT_EQ(saved["SavePKRewardData"]["configIndex"], 2);
  EXPECT_EQ(saved["SavePKRewardData"]["currentNum"], 0);
}

}  // namespace
}  // namespace glamlet
