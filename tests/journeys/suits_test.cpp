// The ways to a suit: the collection book, the rating prompt, the boutique and the road to fame.

#include "journeys/journey.h"

namespace glamlet {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Given by five stars, by the boutique's second row and by the road's first and fifth stages.
constexpr int kRatingSuit = 124, kSecondShopSuit = 102, kFirstRoadSuit = 118, kFifthRoadSuit = 113;
constexpr char kNextPage[] = "UiCodex/bg/showViewNode/rightBtn";
constexpr char kHand[] = "UiGuideMask/handsicon";
constexpr int kRubyGown = 60041;  // Of suit 103, the first on the second page.

// The first page begins with a suit for 500 diamonds, one for a trophy and one for an advert.
std::string Cell(int page, int place) {
  // Pages and places both count from zero: Cell(1, 0) is the first suit on the second page.
  return "UiCodex/bg/showViewNode/showViewMask/count/#" + std::to_string(page) + "/#" +
         std::to_string(place);
}

class Suits : public Journey {
 protected:
  // Past the tutorial, unless `saved` says otherwise.
  void Arrive(Json saved) {
    // emplace leaves keys that `saved` already has, which is how the tutorial test starts at step
    // 3. The key that holds back the rating prompt is not set here, so tests with many fans must
    // expect the prompt or set it themselves.
    saved.emplace("guideindex", 6);
    saved.emplace("BeginPlayNub", 2);
    Start({.saved = saved});
    PassTitle();
  }
  void PassTitle() {
    TapWhenReady("UiLoading/bt_next");
    Until("UiMain");
    Wait(1);
  }
  void OpenBook() {
    Tap("UiMain/Bt_TuJian");
    Wait(0.5);
  }
  void TurnPage() {
    Tap(kNextPage);
    Wait(0.5);
  }
  // Gives the name of the suit that was shown.
  std::string WatchShowcase() {
    // The name has to be read while the plate is up, since the tap at the end dismisses it. That
    // tap waits for GrowCutPanel to go.
    Until("GrowRewardPanel/Plate/name");
    const std::string name = Text("GrowRewardPanel/Plate/name");
    Gone("GrowCutPanel");
    Tap("GrowRewardPanel/bg");
    return name;
  }
  Json Entry(int suit) { return Saved()["SaveCodexDict"][std::to_string(suit)]; }
  // A save without the list counts as an empty wardrobe, so the matchers always get an array.
  Json Wardrobe() { return Saved().value("UnlockDressList", Json::array()); }
};

TEST_F(Suits, TheTutorialLeadsToASuitThatHerDiamondsJustBuy) {
  Arrive({{"guideindex", 3}, {"Diamond", 1500}});
  EXPECT_TRUE(Shown(kHand));
  OpenBook();
  // Kept to show that the hand moves: it starts near the page arrow and, once the page is turned,
  // stands more than 600 pixels higher.
  const int hand_at_arrow = Get(kHand)["rect"][1];
  EXPECT_NEAR(hand_at_arrow, Get(kNextPage)["rect"][1], 150);
  TurnPage();
  EXPECT_EQ(Text("UiCodex/bg/showViewNode/pageNode/pageTxt"), "2/5");
  EXPECT_LT(Get(kHand)["rect"][1], hand_at_arrow - 600);
  EXPECT_FALSE(Shown(Cell(1, 4)));

  Tap(Cell(1, 0));
  EXPECT_FALSE(Shown(kHand));
  TapWhenReady("UiCodexDetailPanel/bg/diamondUnlockBtn");
  EXPECT_EQ(WatchShowcase(), "Ruby Waltz");
  // The gown's suit costs exactly what she has, 1500, so nothing is left.
  EXPECT_EQ(Number("UiCodex/bg/CoinItem/value"), 0);
  EXPECT_FALSE(Shown("UiCodexDetailPanel/bg/itemNode/#2/lock"));

  Tap("UiCodexDetailPanel/bg/dressBtn");
  TapWhenReady("DressPanel/rightPanel/saveBtn");
  EXPECT_THAT(Panels(), Not(Contains("UiCodex")));
  const Json saved = Saved();
  EXPECT_EQ(saved["guideindex"], 6);
  // The look is stored by slot, and the gown belongs to slot 6.
  EXPECT_EQ(saved["MainBodyData"]["6"], kRubyGown);
}

TEST_F(Suits, OneDiamondOrTrophyShortUnlocksNothing) {
  Arrive({{"Diamond", 499}, {"Trophy", 0}});
  OpenBook();
  Tap(Cell(0, 0) + "/diamondUnlockBtn");
  // The advert is broken off, so it must not pay; the mode has to be set before the tap that opens
  // it.
  Advert("skip");
  Tap(Cell(0, 2) + "/adUnlockBtn");
  Wait(6);
  // With the trophy missing, a tap on the suit opens its details instead of unlocking it.
  Tap(Cell(0, 1));
  Until("UiCodexDetailPanel/bg/pkBtn");
  EXPECT_EQ(Text("UiCodexDetailPanel/bg/hint"), "Win trophies in PK battles: 0/1");
  // One check for all three attempts: an unlock by any of them would have left pieces here.
  EXPECT_THAT(Wardrobe(), IsEmpty());
  EXPECT_EQ(Saved()["Diamond"], 499);
}

TEST_F(Suits, EachWayUnlocksFromThePageAndStaysNewUntilLookedAt) {
  Arrive({{"Diamond", 500}, {"Trophy", 1}});
  OpenBook();
  // Throws away the events so far, so that the count of three below holds the unlocks alone.
  Events();
  Tap(Cell(0, 0) + "/diamondUnlockBtn");
  EXPECT_NE(Tap(Cell(0, 1)), Cell(0, 1));  // The unlock holds all taps.
  EXPECT_EQ(WatchShowcase(), "Strawberry Tea");
  // With a trophy in hand the same tap unlocks the suit at once. The trophy is not spent: the
  // count is still 1 at the end.
  Tap(Cell(0, 1));
  EXPECT_EQ(WatchShowcase(), "Butterfly Garden");
  Tap(Cell(0, 2) + "/adUnlockBtn");
  EXPECT_EQ(WatchShowcase(), "Coral Cove");
  EXPECT_THAT(Events("item_get"), SizeIs(3));

  // Now that the suit is hers the tap opens its details, and that look takes the "new" mark away.
  Tap(Cell(0, 1));
  TapWhenReady("UiCodexDetailPanel/bg/closeBtn");
  Gone("UiCodexDetailPanel");
  EXPECT_FALSE(Shown(Cell(0, 1) + "/newNode"));

  Restart();
  PassTitle();
  OpenBook();
  for (int place = 0; place < 4; ++place) {
    EXPECT_EQ(Shown(Cell(0, place) + "/lockNode"), place == 3) << place;
    // Place 1 was looked at and place 3 is still locked, so only 0 and 2 carry the mark after the
    // restart.
    EXPECT_EQ(Shown(Cell(0, place) + "/newNode"), place == 0 || place == 2) << place;
  }
  EXPECT_EQ(Number("UiCodex/bg/CoinItem/value"), 0);
  EXPECT_EQ(Number("UiCodex/bg/CupCoinItem/value"), 1);
  EXPECT_THAT(Wardrobe(), Contains(60031));
}

TEST_F(Suits, ASuitNewerThanTheSaveGetsItsEntry) {
  // The save knows a single suit. At the start the others are added as locked and new, up to 24,
  // while the entry that was there stays as it is.
  Arrive({{"SaveCodexDict", {{"117", {{"id", 117}, {"isUnlock", true}, {"isNew", false}}}}}});
  EXPECT_THAT(Saved()["SaveCodexDict"], SizeIs(24));
  EXPECT_EQ(Entry(117), Json({{"id", 117}, {"isUnlock", true}, {"isNew", false}}));
  EXPECT_EQ(Entry(101), Json({{"id", 101}, {"isUnlock", false}, {"isNew", true}}));
}

TEST_F(Suits, OverTheDressingRoomTheBookDressesHerInPlace) {
  Arrive({{"Diamond", 1500}});
  Tap("UiMain/ButtonRoot/Bt_DressUp");
  TapWhenReady("DressPanel/leftPanel/Bt_TuJian");
  TapWhenReady(Cell(0, 1));
  Wait(0.5);
  EXPECT_FALSE(Shown("UiCodexDetailPanel/bg/pkBtn"));
  Tap("UiCodexDetailPanel/bg/closeBtn");
  Gone("UiCodexDetailPanel");
  TurnPage();
  Tap(Cell(1, 0) + "/diamondUnlockBtn");
  WatchShowcase();
  Tap(Cell(1, 0));
  TapWhenReady("UiCodexDetailPanel/bg/dressBtn");
  // The tap reaches the button itself, so neither the book nor the details still lie over the
  // dressing room.
  EXPECT_EQ(Tap("DressPanel/rightPanel/saveBtn"), "DressPanel/rightPanel/saveBtn");
  EXPECT_EQ(Saved()["MainBodyData"]["6"], kRubyGown);
}

TEST_F(Suits, FiveStarsAreRewardedOnceOnHerReturnFromTheStore) {
  Arrive({{"Fans", 300}});
  // Stars count from zero, so Star4 is the fifth.
  TapWhenReady("UiGoodDes/Root/Star4/bg");
  // Closing the store card stands for her return, and the reward is shown only after it.
  TapWhenReady("StoreCard/Bt_Close");
  EXPECT_EQ(WatchShowcase(), "Neon Nova");
  EXPECT_THAT(Wardrobe(), Contains(40102));  // Saving takes the focus away once more.
  EXPECT_THAT(Events("activity_reward"), SizeIs(1));
  EXPECT_EQ(Entry(kRatingSuit)["isUnlock"], true);  // The book sells her no suit she has.

  Restart();
  PassTitle();
  EXPECT_FALSE(Exists("UiGoodDes"));
}

TEST_F(Suits, FewerStarsOrNoneOnlyCloseThePrompt) {
  for (const std::string stars : {"3", "0"}) {
    // The second round meets the save of the first, as a start merges keys into it, so the flag
    // has to be set back to false by name.
    Arrive({{"Fans", 300}, {"isshowgooddes", false}});
    Until("UiGoodDes/Bt_Hide");
    if (stars == "3") Tap("UiGoodDes/Root/Star2/bg");
    Tap("UiGoodDes/Bt_Hide");  // Ignored while the stars light up.
    Gone("UiGoodDes");
    const std::vector<Json> answers = Events("activity_complete");
    // Stops the test here if there is no answer, as the next line reads the first one.
    ASSERT_THAT(answers, SizeIs(1));
    EXPECT_EQ(answers[0]["activity_param1"], stars);
    EXPECT_THAT(Wardrobe(), IsEmpty());
  }
}

TEST_F(Suits, TheBoutiqueOpensAtTheFirstSuitNotBoughtAndSellsWhatSheCanAfford) {
  const std::string rows = "UiShop/UiRoot/ScrollView/Viewport/Content/";
  // Suits count from one and rows from zero: with suit 1 bought, the shop should open at row 1,
  // which sells suit 2.
  Arrive({{"Diamond", 900}, {"hasshop", {1}}});
  Open("UiShop");
  Wait(1);
  EXPECT_EQ(Get(rows + "1")["rect"][1], Get("UiShop/UiRoot/ScrollView")["rect"][1]);
  EXPECT_TRUE(Shown(rows + "2/Bt_Buy"));
  Tap(rows + "1/Bt_Buy");
  EXPECT_EQ(WatchShowcase(), "Lagoon Breeze");
  // Row 2 could be bought with 900 diamonds, but 800 went on row 1. With 100 left its button has
  // changed, and tapping it must leave the diamonds and the list of purchases alone.
  Tap(rows + "2/Bt_NoBuy");
  Tap(rows + "1/Bt_Dress");
  TapWhenReady("DressPanel/rightPanel/saveBtn");

  const Json saved = Saved();
  EXPECT_EQ(saved["Diamond"], 100);
  EXPECT_THAT(saved["hasshop"], ElementsAre(1, 2));
  EXPECT_THAT(saved["UnlockDressList"], Contains(saved["MainBodyData"]["4"]));
  EXPECT_EQ(saved["SaveCodexDict"][std::to_string(kSecondShopSuit)]["isUnlock"], true);
}

TEST_F(Suits, TheRoadRevealsANewStageOrHandsOverAllThatIsDue) {
  const std::string stages = "UiRoad/UiRoot/ScrollView/Viewport/Content/";
  // With this many fans the rating prompt could come up over the road, so it is marked as already
  // shown.
  Arrive({{"Fans", 1600}, {"isshowgooddes", true}});
  // The number after the colon names the stage to reveal. Rows count from zero, so stage 5 is row
  // 4; it first appears locked and can be claimed after about 1.7 seconds.
  Open("UiRoad:5");
  EXPECT_THAT(Sprite(stages + "4"), EndsWith("banner_lock_5.png"));
  EXPECT_NEAR(Until(stages + "4/Bt_Get"), 1.7, 0.1);
  Tap(stages + "4/Bt_Get");
  EXPECT_EQ(WatchShowcase(), "Dewdrop Sprite");
  // Claiming stage 5 has not claimed stage 4, which is only unlocked.
  EXPECT_THAT(Sprite(stages + "3"), EndsWith("banner_unlock_4.png"));
  Tap("UiRoad/UiRoot/Bt_Close");
  Wait(1);

  Open("UiRoad");
  // Opened without a stage, the road hands over what is due: stage 4 is now received, while stage
  // 6 is still out of reach at 1600 fans.
  EXPECT_THAT(Sprite(stages + "3"), EndsWith("banner_rec_4.png"));
  EXPECT_THAT(Sprite(stages + "5"), EndsWith("banner_lock_6.png"));
  EXPECT_THAT(Wardrobe(), Contains(40062));
  for (const int suit : {kFirstRoadSuit, kFifthRoadSuit}) EXPECT_EQ(Entry(suit)["isUnlock"], true);
}

TEST_F(Suits, TheStepChooserCanBeLeftOnlyOnceSheHasFans) {
  Arrive({{"Fans", 0}});
  Open("UiChooseStep");
  Wait(1);
  EXPECT_FALSE(Shown("UiChooseStep/Border/Bt_Close"));

  // Starts the game again on the same save, with one fan as the only difference.
  Arrive({{"Fans", 1}});
  Open("UiChooseStep");
  TapWhenReady("UiChooseStep/Border/Bt_Close");
  Gone("UiChooseStep");
  // Closing only hides this panel: Gone is satisfied although the object still exists.
  EXPECT_TRUE(Exists("UiChooseStep"));
}

}  // namespace
}  // namespace glamlet
