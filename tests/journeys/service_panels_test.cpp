/*
 * Tests panels that deal with something outside the game: feedback sent to a server, the star
 * prompt that leads to the store, and the debug console with its panel for the SDKs. The feedback
 * tests run a local HTTPS server whose reply code they choose, then read back what it received.
 * Panels are mostly opened by name instead of through the menus. Each Start launches the game
 * anew, which is how one test compares several screens or modes.
 */
#include <atomic>

#include "journeys/journey.h"
#include "support/https_server.h"

namespace glamlet {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// These paths lead into the upright layout. A wide screen shows HorizontalRoot instead, so they
// serve only where VerticalRoot is the one on show.
const std::string kForm = "FeedBackPanel/VerticalRoot/";
const std::string kAdvice = kForm + "AdviceRoot/AdviceInput";
const std::string kSubmit = kForm + "SubmitBtn";

class Feedback : public Journey {
 protected:
  // Puts the fixture's server into whatever launch the test asks for, so a test sets only the
  // screen or language it cares about.
  void OpenForm(Launch launch = {}) {
    launch.server = &server_;
    Start(launch);
    Open("FeedBackPanel");
    Wait(1);
  }

  // The feedback records that have reached the server.
  std::vector<Json> Uploads() const {
    std::vector<Json> uploads;
    for (const HttpsServer::Request& request : server_.requests()) {
      if (request.method == "POST") uploads.push_back(Json::parse(request.body)["eventInfo"]);
    }
    return uploads;
  }

  // Atomic, as a test changes it while the server may be answering. It stands before the server,
  // whose handler reads it, so it is built first and destroyed last.
  std::atomic<int> reply_code_ = 200;
  HttpsServer server_{[this](const HttpsServer::Request&) {
    // Success or failure is told by the code inside the JSON body, so a refused upload still
    // counts as a request received.
    return HttpsServer::Reply{Json{{"code", reply_code_.load()}}.dump()};
  }};
};

TEST_F(Feedback, SendsKindTextAndContactsOnceAndCloses) {
  OpenForm();
  EXPECT_EQ(Events("ui_open").at(0)["ui_name"], "feedback");
  Tap(kForm + "AdviceRoot/AdviceBan/BugToggle");
  Type(kAdvice, "A draft that is typed over");
  Type(kAdvice, "裙子 \"fell\" off");
  // Counts characters, not bytes: 2 for the Chinese word, 6 for "fell" with its quotes, 3 for
  // "off" and 2 spaces make 13.
  EXPECT_EQ(Text(kForm + "AdviceRoot/CountText"), "13/240");
  Type(kForm + "InfoRoot/Phone/InputField", "555");
  Type(kForm + "InfoRoot/Email/InputField", "mira@glamlet.test");
  Tap(kSubmit);
  // The second tap comes before the form has gone, and must not send a second record.
  Tap(kSubmit);
  Gone("FeedBackPanel");

  const std::vector<Json> uploads = Uploads();
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_EQ(uploads[0]["type"], "1-4");
  EXPECT_EQ(uploads[0]["content"], "裙子 \"fell\" off");
  // Both contacts travel in one field, the address before the phone number, though the phone was
  // typed first.
  EXPECT_EQ(uploads[0]["email"], "mira@glamlet.test(Email)555(Phone)");
}

TEST_F(Feedback, KeepsTheTextWhenTheUploadFailsAndCanSendItAgain) {
  reply_code_ = 500;
  OpenForm();
  Type(kAdvice, "More hats");
  Tap(kSubmit);
  Until("ToastTip");
  EXPECT_THAT(Text("ToastTip/Text"), HasSubstr("could not be sent"));
  EXPECT_EQ(Panels().back(), "FeedBackPanel");
  Wait(1);
  EXPECT_EQ(Text(kAdvice), "More hats");

  reply_code_ = 200;
  Tap(kSubmit);
  Gone("FeedBackPanel");
  const std::vector<Json> uploads = Uploads();
  ASSERT_EQ(uploads.size(), 2u);
  // The failed attempt is in the list too, so the retry makes two, and it must repeat the record
  // unchanged. Its type is "1-1" because no kind was picked, against "1-4" after BugToggle.
  EXPECT_EQ(uploads[1], uploads[0]);
  EXPECT_EQ(uploads[1]["type"], "1-1");
}

TEST_F(Feedback, TakesNeitherBlankNorOverlongText) {
  OpenForm();
  for (const char* blank : {"", "   "}) {
    Type(kAdvice, blank);
    EXPECT_EQ(Text(kAdvice), blank);
    Tap(kSubmit);
  }
  Type(kAdvice, std::string(300, 'a'));
  // The text is cut as it is typed: of 300 letters 240 stay. The form is then left by its return
  // button, so an upload could only have come from the blank attempts.
  EXPECT_EQ(Text(kForm + "AdviceRoot/CountText"), "240/240");
  Tap("FeedBackPanel/Title/ReturnBtn");
  Wait(1);
  EXPECT_FALSE(Exists("FeedBackPanel"));
  EXPECT_THAT(Uploads(), IsEmpty());
}

TEST_F(Feedback, SuitsItsLayoutToTheScreen) {
  const struct {
    const char* screen;
    std::string layout;
    int card_width;  // In pixels.
  } cases[] = {{"1080x2400", "VerticalRoot", 1000},
               {"1536x2048", "VerticalRoot", 800},
               {"2048x1536", "HorizontalRoot", 930}};
  for (const auto& [screen, layout, card_width] : cases) {
    SCOPED_TRACE(screen);
    OpenForm({.screen = screen, .language = "es"});
    // The two must differ, so exactly one layout is on show; the next check says which.
    EXPECT_NE(Shown("FeedBackPanel/VerticalRoot"), Shown("FeedBackPanel/HorizontalRoot"));
    EXPECT_TRUE(Shown("FeedBackPanel/" + layout));
    EXPECT_EQ(Get("FeedBackPanel/" + layout + "/AdviceRoot")["rect"][2], card_width);
    EXPECT_THAT(Problems(), IsEmpty());
  }
}

using Praise = Journey;

TEST_F(Praise, OnlyFourStarsOrMoreLeadToTheReview) {
  Start();
  // Three comes first, since four stars open the store card and nothing here closes it again.
  for (const int stars : {3, 4}) {
    Open("IosPraisePanel");
    // Stars count from zero: three stars tap #2 and four tap #3. The chosen star and those before
    // it light up.
    TapWhenReady("IosPraisePanel/Bg/StarNode/#" + std::to_string(stars - 1));
    EXPECT_TRUE(Shown("IosPraisePanel/Bg/StarNode/#2/lit"));
    EXPECT_EQ(Shown("IosPraisePanel/Bg/StarNode/#3/lit"), stars == 4);
    Gone("IosPraisePanel");
    EXPECT_EQ(Shown("StoreCard"), stars == 4);
  }
}

using Debugging = Journey;

TEST_F(Debugging, OnlyTheDebugModeHasAConsoleAndItsLogScrolls) {
  Start();
  EXPECT_FALSE(Exists("DebugConsole"));

  Start({.debug = true});
  Open("SDKDebugManager");  // Fills the log with the device's facts.
  Tap("DebugConsole/Handle");
  Wait(1);
  const std::string first = "DebugConsole/Window/bg/Lines/Viewport/Content/#0";
  const auto top_of_first = [&] { return Get(first)["rect"][1].get<int>(); };
  EXPECT_EQ(Text(first), "初始化配置表");
  const int scrolled_away = top_of_first();
  // A top edge below zero lies above the screen, so the log has opened scrolled down to its later
  // lines.
  EXPECT_LT(scrolled_away, 0);

  // Pulls the list down by 100 pixels in half a second, which brings earlier lines back into view.
  Do("drag 540 800 540 900 0.5");
  EXPECT_GT(top_of_first(), scrolled_away);
  // A line takes no touch itself, so the hit is the list around it.
  EXPECT_EQ(Tap(first), "DebugConsole/Window/bg/Lines");
  EXPECT_GT(top_of_first(), 0);
}

TEST_F(Debugging, TheConsoleLeadsToThePanelThatTriesTheSdks) {
  Start({.debug = true});
  Wait(1);
  Tap("DebugConsole/Handle");
  TapWhenReady("DebugConsole/Window/bg/Bt_Sdk");
  const auto state = [&](const std::string& row) {
    return Text("SDKDebugManager/bg/States/" + row + "/State");
  };
  for (const char* row : {"Crashes", "Attribution", "Mediation", "RewardAd", "InsertAd"}) {
    EXPECT_EQ(state(row), "成功") << row;
  }

  TapWhenReady("SDKDebugManager/bg/Buttons/Bt_InsertAd");
  // Without the manual mode the advert reports its event and leaves no panel behind. In manual
  // mode, below, it stays until it is closed.
  EXPECT_THAT(EventNames(), Contains("insert_all"));
  EXPECT_THAT(Panels(), Not(Contains("HouseAdvert")));

  Advert("manual");
  Tap("SDKDebugManager/bg/Buttons/Bt_RewardAd");
  Until("HouseAdvert");
  Wait(10);
  TapWhenReady("HouseAdvert/Bt_Close");
  Gone("HouseAdvert");

  Tap("SDKDebugManager/bg/Bt_Close");
  Gone("SDKDebugManager");
  Open("SDKDebugManager");  // This one has heard of nothing.
  // The states belong to the open panel: the reopened one reads "failed" for the rewarded advert,
  // where the first read "succeeded".
  EXPECT_EQ(state("RewardAd"), "失败");
}

}  // namespace
}  // namespace glamlet
