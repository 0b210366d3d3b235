/*
 * Follows the daily contest on its one panel, which has a face for each stage: StartRoot to enter,
 * WaitRoot once the photo is handed in, and EndRoot with the result from six in the evening.
 * Arrive starts the game at a chosen clock in her own look; EnterAndDress goes from StartRoot to a
 * contest outfit that is on but not handed in. An entry belongs to one date, so the next day
 * begins at StartRoot again.
 */
#include "journeys/steps.h"

namespace glamlet {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

constexpr int kDiamonds = 500;
// The month times 10000 plus the day: 3 * 10000 + 7.
constexpr int kMarchSeventh = 30007;
constexpr char kPhoto[] = "UiOotdBegin/EndRoot/picroot/center";

// Compared as a whole, so the save must give back all thirteen slots exactly.
const Json kOwnLook = {{"1", 8},     {"2", 20131}, {"3", 30042}, {"4", -1}, {"5", -1},
                       {"6", 60081}, {"7", 70062}, {"8", -1},    {"9", -1}, {"10", -1},
                       {"11", -1},   {"12", -1},   {"13", -1}};

class OutfitOfTheDay : public Steps {
 protected:
  void Arrive(const std::string& clock, Json saved = Json::object()) {
    // These keys win over the same ones in the caller's `saved`.
    saved.update({{"guideindex", 6},
                  {"BeginPlayNub", 2},
                  {"Diamond", kDiamonds},
                  {"MainBodyData", kOwnLook}});
    Start({.saved = saved, .clock = clock});
    PassTitle();
  }

  static Json Entered(int score) {
    return {{"GetDayDress", true}, {"GetMonthDat", kMarchSeventh}, {"GetDayDressSource1", score}};
  }

  // Answers the name of the face that shows.
  std::string OpenContest() {
    TapWhenReady("UiMain/Bt_Ootd");
    Wait(1.5);
    // The names are joined, so two faces at once, or none, fail the comparison in the test.
    std::string faces;
    for (const std::string face : {"StartRoot", "WaitRoot", "EndRoot"}) {
      if (Shown("UiOotdBegin/" + face)) faces += face;
    }
    return faces;
  }

  // Waits for any diamonds to land.
  void CloseContest(const std::string& button = "Bt_Hide") {
    Tap("UiOotdBegin/" + button);
    Tap("UiOotdBegin/Bt_Hide");  // A second press changes nothing.
    Gone("UiOotdBegin");
    Wait(4);
  }

  int Result(int icon) {
    return Number("UiOotdBegin/EndRoot/icon" + std::to_string(icon) + "/txt_nub");
  }

  // An ASSERT that fails in here leaves only this method; the calling test goes on.
  void EnterAndDress() {
    ASSERT_EQ(OpenContest(), "StartRoot");
    EXPECT_EQ(Text("UiOotdBegin/headroot/Txt_tip"), "Island Holiday");
    Tap("UiOotdBegin/StartRoot/Bt_Ad");
    Until("DressPanel/rightPanel/ootdBtn");
    EXPECT_THAT(Sprite("UiCommBg/bg"), EndsWith("bgitem/1.jpg"));
    // Any bag and any wings lift her first look over the mark.
    for (const std::string tab : {"#11", "#12"}) {
      TapWhenReady("DressPanel/panel/DressType/Viewport/Content/" + tab);
      TapWhenReady("DressPanel/panel/ItemScroll/Viewport/Content/#0");
    }
  }
};

TEST_F(OutfitOfTheDay, RunsFromTheMorningsPhotoToTheEveningsRewardAndStartsAfreshNextDay) {
  Arrive("2026-03-07T10:00:00");
  EnterAndDress();
  HandInPhoto();
  EXPECT_EQ(OpenContest(), "WaitRoot");
  EXPECT_EQ(Saved()["MainBodyData"], kOwnLook);
  const int score = Saved()["GetDayDressSource1"];
  EXPECT_GT(score, 50);

  // Closing the waiting face after six does not use up the day's reward.
  Restart("2026-03-07T17:59:00");
  PassTitle();
  EXPECT_EQ(OpenContest(), "WaitRoot");
  // Takes the clock past six with the waiting face still open.
  Wait(60);
  CloseContest();
  EXPECT_EQ(Saved()["GetDayDressCoin"], false);

  ASSERT_EQ(OpenContest(), "EndRoot");
  EXPECT_THAT(Sprite(kPhoto), Not(HasSubstr("empty_runway")));
  EXPECT_EQ(Result(0), score);
  const int fans = Result(1);
  const int diamonds = Result(2);
  CloseContest("EndRoot/Bt_Done");
  EXPECT_EQ(Number("UiMain/CoinItem/value"), kDiamonds + diamonds);

  // The result can be seen again, also after a restart, but pays no more.
  ASSERT_EQ(OpenContest(), "EndRoot");
  EXPECT_EQ(Result(1), fans);
  CloseContest();
  Restart("2026-03-07T21:00:00");
  PassTitle();
  ASSERT_EQ(OpenContest(), "EndRoot");
  CloseContest();
  EXPECT_EQ(Saved()["Diamond"], kDiamonds + diamonds);
  // Arrive sets no Fans, so the total is the one award, paid once though the result was opened
  // three times.
  EXPECT_EQ(Saved()["Fans"], fans);

  // After six again, but the entry was for the 7th, so there is no result to show.
  Restart("2026-03-08T19:00:00");
  PassTitle();
  EXPECT_EQ(OpenContest(), "StartRoot");
  EXPECT_THAT(Sprite("UiOotdBegin/StartRoot/center"), EndsWith("ootd_img_2.png"));
}

TEST_F(OutfitOfTheDay, HerOwnLookSurvivesAGameEndedInMidContest) {
  Arrive("2026-03-07T10:00:00");
  EnterAndDress();
  // Saved also writes the contest outfit to disk, so the restart finds it there and has to bring
  // her own look back.
  ASSERT_NE(Saved()["MainBodyData"], kOwnLook);

  Restart();
  PassTitle();
  EXPECT_EQ(Saved()["MainBodyData"], kOwnLook);
  EXPECT_EQ(OpenContest(), "StartRoot");
}

TEST_F(OutfitOfTheDay, AWinnerWithoutAPhotoHeadsATableOfFive) {
  // Six sharp already counts as evening. The entry goes straight into the save, so no photo was
  // taken.
  Arrive("2026-03-07T18:00:00", Entered(999));
  ASSERT_EQ(OpenContest(), "EndRoot");
  EXPECT_THAT(Sprite(kPhoto), HasSubstr("empty_runway"));

  const std::string row = "UiOotdBegin/EndRoot/rankroot/people";
  EXPECT_FALSE(Shown(row + "0"));
  EXPECT_EQ(Text(row + "1/name"), "Mira");
  EXPECT_THAT(Sprite(row + "1/bg"), EndsWith("ootd_rank_you2.png"));
  EXPECT_FALSE(Shown(row + "2/bg"));
  EXPECT_EQ(Number(row + "5/rank"), 5);
}

}  // namespace
}  // namespace glamlet
