/*
 * Plays the solo show from the main screen to its payment and follows two things through the save:
 * the look she wears and what she has earned. GoLive saves a look of her own, then enters the
 * show, which puts another look in its place. Each test ends the show differently, by keeping the
 * new look, taking the old one back, leaving early or restarting midway, and compares the saved
 * look with the one noted at the start.
 */
#include "journeys/steps.h"

namespace glamlet {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr int kDiamonds = 500;
// Paid while she dresses, before the show begins, so it stays hers even if the show is never
// finished.
constexpr int kBoxDiamonds = 100;
constexpr char kFirstPlace[] = "Assets/Glamstage/DynamicAssets/Ui/thumb/DressUI/live1.jpg";

class SoloJourney : public Steps {
 protected:
  // Brings her to the intro from an outfit of her own.
  void GoLive() {
    Start({.saved = {{"guideindex", 6}, {"BeginPlayNub", 2}, {"Diamond", kDiamonds}}});
    TapWhenReady("UiLoading/bt_next");
    TapWhenReady("UiMain/ButtonRoot/Bt_DressUp");
    TapWhenReady("DressPanel/rightPanel/randomBtn");
    TapWhenReady("DressPanel/rightPanel/saveBtn");
    Gone("DressPanel");
    // Must be read before the show is entered, because entering overwrites the saved look.
    own_look_ = SavedLook();

    TapWhenReady("UiMain/ButtonRoot/Bt_OnLive");
    Until("OneLivePanel");
    EXPECT_EQ(Sprite("UiCommBg/bg"), kFirstPlace);
    // Were the two looks equal, the later checks that her own look came back would prove nothing.
    ASSERT_NE(SavedLook(), own_look_);
  }

  void Perform() {
    Tap("DressPanel/rightPanel/pkBtn");
    Until("OneLiveEndPanel");
  }

  // Watches the rest of the show, answers the prompt with `button`, and checks what is paid.
  void CollectAndChoose(const std::string& button) {
    Until("OneLiveEndPanel/Bt_Play");
    Until("LiveEndPanel");
    Wait(4);
    EXPECT_THAT(Problems(), IsEmpty());
    // The count has two characters in front of its number. It is final only once the gifts have
    // landed, hence the wait above.
    const int gifts = std::stoi(Text("LiveEndPanel/anibeinpos0/count").substr(2));
    // With 4 gifts this is 3 * (100 + 80) = 540, and she ends with 500 + 100 + 540 = 1140
    // diamonds.
    const int diamonds = 3 * (100 + 20 * gifts);
    const int fans = Number("LiveEndPanel/Rewards/Fans/value");
    EXPECT_GT(gifts, 0);
    EXPECT_GT(fans, 100);
    EXPECT_EQ(Number("LiveEndPanel/Bt_Collect/amount"), diamonds);
    // Taken after the show, as likes have already added fans by then.
    const int fans_before = Saved()["Fans"];

    CollectSolo(button);
    EXPECT_TRUE(Shown("UiMain/peopleroot"));
    EXPECT_FALSE(Exists("OneLiveEndPanel"));
    EXPECT_NE(Sprite("UiCommBg/bg"), kFirstPlace);

    const Json saved = Saved();
    EXPECT_EQ(saved["Diamond"], kDiamonds + kBoxDiamonds + diamonds);
    EXPECT_EQ(saved["Fans"], fans_before + fans);
    EXPECT_EQ(saved["OneLevel"], 2);
    EXPECT_EQ(saved["oneLiveGameNum"], 1);
  }

  Json SavedLook() { return Saved()["MainBodyData"]; }
  Json LookAfterRestart() {
    Restart();
    TapWhenReady("UiLoading/bt_next");
    Until("UiMain");
    return SavedLook();
  }

  Json own_look_;
};

TEST_F(SoloJourney, KeepsTheNewLookAndPaysForLikesAndGifts) {
  GoLive();
  DressToTheTheme();
  Perform();
  const Json new_look = SavedLook();

  // Five likes fit between two steps of the ticker.
  const int fans = Saved()["Fans"];
  for (int like = 0; like < 5; ++like) Tap("OneLiveEndPanel/ZanBt");
  EXPECT_EQ(Saved()["Fans"], fans + 5);

  CollectAndChoose("UiTip/bt_ok");
  EXPECT_EQ(LookAfterRestart(), new_look);
}

TEST_F(SoloJourney, RestoresHerOwnLook) {
  GoLive();
  // Goes in by the intro's button; the other tests wait for the dressing room to open by itself.
  TapWhenReady("OneLivePanel/dressBtn");
  DressToTheTheme();
  Perform();
  CollectAndChoose("UiTip/bt_next");
  EXPECT_EQ(SavedLook(), own_look_);
}

TEST_F(SoloJourney, TheDefaultLookCannotGoOnAndTheBackButtonGivesHerOwnBack) {
  GoLive();
  TapWhenReady("DressPanel/rightPanel/pkBtn");
  // Gives a show time to begin, so that its absence means the button was refused.
  Wait(3);
  EXPECT_THAT(Panels(), Not(Contains("OneLiveEndPanel")));

  Tap("DressPanel/leftPanel/backBtn");
  TapWhenReady("UiTip/bt_next");
  Gone("DressPanel");
  const Json saved = Saved();
  EXPECT_EQ(saved["MainBodyData"], own_look_);
  EXPECT_EQ(saved["Diamond"], kDiamonds);
  EXPECT_EQ(saved["OneLevel"], 1);
}

TEST_F(SoloJourney, AGameEndedInMidShowStartsAgainInHerOwnLook) {
  GoLive();
  DressToTheTheme();
  Perform();
  Wait(5);
  // The save held the show's look when the game ended, so her own must have been put back at the
  // next start.
  EXPECT_EQ(LookAfterRestart(), own_look_);
  const Json saved = Saved();
  EXPECT_EQ(saved["Diamond"], kDiamonds + kBoxDiamonds);
  EXPECT_EQ(saved["OneLevel"], 1);
}

}  // namespace
}  // namespace glamlet
