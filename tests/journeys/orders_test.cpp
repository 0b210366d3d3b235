/*
 * Plays the orders from the map of customers to the paid result, and the ways around them:
 * refusing, tapping in haste, dragging the map and leaving it. OpenMap starts a game at an order
 * level and stops at the map; AcceptOrder or HearRequest leads on from there, Confirm dresses her
 * one item at a time, and the star helpers and ExpectSaved read what came of it. An order that is
 * finished or refused raises OrderLevel by one, and the next customer follows.
 */
#include <array>

#include "journeys/steps.h"

namespace glamlet {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kDiamonds = 500;
constexpr char kMap[] = "UiOrder/ScrollView/Viewport/Content";

// The first order asks for coral beachwear.
using Outfit = std::array<int, 6>;
// An item's number begins with its slot, so 110021 goes with slot 11; both outfits fill the same
// six slots in the same order.
constexpr Outfit kCoralBeachwear{60031, 70031, 80031, 90021, 110021, 120021};
constexpr Outfit kAnythingBut{60091, 70071, 80061, 90053, 110053, 120031};

class Orders : public Steps {
 protected:
  // Puts `level` into the save each time, so a test can open the map again in the same folder.
  void OpenMap(int level = 1, const std::string& screen = "1080x1920") {
    Start({.saved = {{"guideindex", 6}, {"Diamond", kDiamonds}, {"OrderLevel", level}},
           .screen = screen});
    PassTitle();
    TapWhenReady("UiMain/Bt_Order");
    Until("UiOrder");
  }

  // Spots count from 1 and the map's objects from 0, so spot 1 is Item0.
  static std::string Pin(int spot) {
    return std::string(kMap) + "/MapRoot/Item" + std::to_string(spot - 1) + "/peopel";
  }

  void Confirm(int item) { ConfirmCard(CardWith("UiOrderLive", item)); }

  // `place` has a # for each star's number.
  std::vector<bool> Stars(const std::string& place) {
    std::vector<bool> lit;
    for (const char* number : {"0", "1", "2"}) {
      // Works on a copy. A `place` without # would throw here, as find then gives npos.
      lit.push_back(Shown(std::string(place).replace(place.find('#'), 1, number)));
    }
    return lit;
  }
  std::vector<bool> StarsOnBar() { return Stars("UiOrderLive/SorceInRoot/Starbg#/Star"); }
  std::vector<bool> StarsOnResult() {
    Until("UiOrderLiveEnd/Bt_Collect");
    Wait(2);
    return Stars("UiOrderLiveEnd/HeadRoot/starbg#/star");
  }

  void ExpectSaved(int diamonds, int level) {
    const Json saved = Saved();
    EXPECT_EQ(saved["Diamond"], diamonds);
    EXPECT_EQ(saved["OrderLevel"], level);
  }
};

TEST_F(Orders, FollowingTheRequestEarnsThreeStarsAndLeadsToTheNextCustomer) {
  OpenMap();
  EXPECT_THAT(Sprite(Pin(1)), EndsWith("head21.png"));
  AcceptOrder();
  EXPECT_THAT(Panels(), ElementsAre("UiCommBg", "UiOrderLive"));
  for (const int item : kCoralBeachwear) Confirm(item);
  // Six items that fit, at 20 points each.
  EXPECT_EQ(Number("UiOrderLive/SorceRoot/val"), 120);

  EXPECT_THAT(StarsOnResult(), Each(true));
  EXPECT_EQ(Text("UiOrderLiveEnd/Rewards/Diamonds/value"), "+150");
  // Three times the 150 of the reward line.
  EXPECT_EQ(Number("UiOrderLiveEnd/Bt_Collect/amount"), 450);
  EXPECT_EQ(Events("game_complete").at(0)["mode_level_progress"], 3);
  Tap("UiOrderLiveEnd/Bt_Collect");
  Until("UiOrder");
  EXPECT_THAT(Panels(), ElementsAre("UiCommBg", "UiOrder"));
  EXPECT_THAT(Sprite("UiCommBg/bg"), EndsWith("bgitem/0.jpg"));
  EXPECT_FALSE(Shown(Pin(1)));
  EXPECT_THAT(Sprite(Pin(2)), EndsWith("head22.png"));
  ExpectSaved(kDiamonds + 450, 2);

  // The main screen is built anew on the way back.
  TapWhenReady("UiOrder/Bt_Close");
  Until("UiMain");
  EXPECT_FALSE(Exists("UiOrder"));
  EXPECT_EQ(Number("UiMain/CoinItem/value"), kDiamonds + 450);
}

TEST_F(Orders, IgnoringTheRequestEarnsNothingButStillMovesOn) {
  OpenMap();
  AcceptOrder();
  for (const int item : kAnythingBut) Confirm(item);
  EXPECT_THAT(StarsOnResult(), Each(false));
  EXPECT_EQ(Number("UiOrderLiveEnd/Bt_Collect/amount"), 0);
  Tap("UiOrderLiveEnd/Bt_Collect");
  Until("UiOrder");
  ExpectSaved(kDiamonds, 2);

  AcceptOrder();
  EXPECT_EQ(Text("UiOrderLive/HeadRoot/HeadBg/HeadText"), "Rose-Pink Tea Party");
  EXPECT_THAT(Panels(), ElementsAre("UiCommBg", "UiOrderLive"));
}

TEST_F(Orders, ARefusalSkipsOneOrderWhateverIsTappedAfterIt) {
  OpenMap();
  HearRequest(Pin(1));
  Tap("UiTalk/talkleft/Bt_No");
  // The buttons still get these touches, but only the first answer counts: OrderLevel goes from 1
  // to 2 and no order opens.
  EXPECT_THAT(Tap("UiTalk/talkleft/Bt_No"), EndsWith("Bt_No"));
  EXPECT_THAT(Tap("UiTalk/talkleft/Bt_Yes"), EndsWith("Bt_Yes"));
  Wait(5);
  EXPECT_THAT(Panels(), ElementsAre("UiCommBg", "UiMain", "UiOrder"));
  ExpectSaved(kDiamonds, 2);

  Tap("UiOrder/Bt_Start");
  EXPECT_EQ(Text("UiTalk/talkright/namebg/name"), "Posy");
  EXPECT_THAT(Text("UiTalk/talkright/val"), HasSubstr("tea party"));
  EXPECT_FALSE(Shown("UiTalk/talkright/Bt_Next"));
}

TEST_F(Orders, HastyTapsNeverScoreAStepTwice) {
  OpenMap();
  AcceptOrder();
  int total = 0;
  for (const int item : kCoralBeachwear) {
    const std::string card = CardWith("UiOrderLive", item);
    Tap("UiOrderLive/Bt_NextGray");
    Tap(card);
    // The rect is x, y, width and height, so the centre is x plus half the width and y plus half
    // the height. It is touched by position, whatever lies there by then.
    const Json next = Get("UiOrderLive/Bt_Next")["rect"];
    const std::string tap_next = "touch " + std::to_string(int{next[0]} + int{next[2]} / 2) + " " +
                                 std::to_string(int{next[1]} + int{next[3]} / 2);
    Do(tap_next);
    Tap(card);
    Do(tap_next);
    Gone("UiOrderLive/ChooseRoot");
    // If the second press counted too, the first step would already show 40.
    total += 20;
    EXPECT_EQ(Number("UiOrderLive/SorceRoot/val"), total);
    // Points come in twenties, so the stars light at the third item (60), the fifth (100, past 90)
    // and the sixth (120).
    EXPECT_THAT(StarsOnBar(), ElementsAre(total >= 60, total >= 90, total >= 120));
  }
  EXPECT_EQ(Events("item_use").size(), kCoralBeachwear.size());
}

TEST_F(Orders, EveryCustomerIsInFullViewOnTheNarrowestAndWidestScreens) {
  for (const auto& [screen, width] : {std::pair{"1080x2520", 1080}, {"1536x2048", 1536}}) {
    OpenMap(1, screen);
    for (int spot = 1; spot <= 10; ++spot) {
      SCOPED_TRACE(std::string(screen) + " spot " + std::to_string(spot));
      Wait(1);
      ASSERT_TRUE(Shown(Pin(spot)));
      const std::array<double, 4> head = Get(Pin(spot))["rect"];
      EXPECT_GT(head[0], 0);
      EXPECT_LT(head[0] + head[2], width);

      Tap("UiOrder/Bt_Start");
      Until("UiTalk/talkright/Bt_Next");
      EXPECT_THAT(Problems(), IsEmpty());
      TapWhenReady("UiTalk/talkright/Bt_Next");
      // Refusing raises the level by one, which brings the next spot's customer without playing an
      // order.
      TapWhenReady("UiTalk/talkleft/Bt_No");
      Gone("UiTalk");
    }
  }
}

TEST_F(Orders, EverySecondReturnToTheMainScreenShowsAnAdvert) {
  OpenMap();
  Advert("manual");
  TapWhenReady("UiOrder/Bt_Close");
  Gone("UiOrder");
  Wait(2);
  ASSERT_FALSE(Shown("HouseAdvert"));

  TapWhenReady("UiMain/Bt_Order");
  TapWhenReady("UiOrder/Bt_Close");
  Wait(2);
  EXPECT_TRUE(Shown("HouseAdvert"));
}

TEST_F(Orders, DraggingStopsAtTheEdgeOfTheMap) {
  OpenMap();
  Do("drag 200 600 1000 600 0.3");
  EXPECT_EQ(Get(kMap)["rect"][0], 0);
  Do("drag 1000 600 600 600 0.3");
  // The finger goes 400 to the left, and the limit of 300 leaves room for a drag that loses some
  // of it.
  EXPECT_LT(Get(kMap)["rect"][0], -300);
}

}  // namespace
}  // namespace glamlet
