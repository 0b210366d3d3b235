/*
 * Plays whole stretches of the game by tapping objects by path and waiting for the panel that
 * marks the end of the stretch, so that calls can follow each other directly. The versus show and
 * the orders share their card helpers, because both keep cards under ChooseRoot and name the
 * result panel after themselves with "End" added. Fixed waits let animations and payments run out.
 * What never turns up ends in an error and not in an endless loop.
 */
#include "journeys/steps.h"

#include <fmt/format.h>

#include "engine/core/error.h"

namespace glamlet {
namespace {

constexpr int kCards = 3;
constexpr int kVotes = 5;
constexpr int kPatienceSeconds = 120;

std::string Card(const std::string& panel, int index) {
  return fmt::format("{}/ChooseRoot/Choose{}", panel, index);
}

}  // namespace

Json Steps::PastTheTutorial(Json saved) {
  // emplace adds a key only where there is none, so a test that passes its own guideindex keeps
  // it.
  saved.emplace("guideindex", 6);
  saved.emplace("BeginPlayNub", 2);
  saved.emplace("isshowgooddes", true);
  return saved;
}

void Steps::PassTitle() {
  TapWhenReady("UiLoading/bt_next");
  UntilHome();
}

void Steps::UntilHome() {
  Until("UiMain/ButtonRoot/Bt_Live");
  // The button can be on show while the loading panel is still there, so both conditions are
  // awaited.
  Gone("LoadingPanel");
}

void Steps::ExpectSaved(const Json& expected) {
  Json saved = Saved();
  // Keys outside `expected` are not compared. A key missing from the save reads as null and fails
  // the check; indexing may add it, hence the copy that is not const.
  for (const auto& [key, value] : expected.items()) EXPECT_EQ(saved[key], value) << key;
}

void Steps::OpenTab(int slot) {
  // Slots count from one and the tabs from zero: slot 2 is tab #1.
  TapWhenReady(fmt::format("DressPanel/panel/DressType/Viewport/Content/#{}", slot - 1));
  Wait(1);
}

void Steps::DressToTheTheme() {
  Until("DressPanel");
  // The theme's pieces come first, but in the contest not every player has them marked.
  const bool marked = !Shown("DressPanel/rightPanel/ootdBtn");
  for (const int slot : {2, 3, 6, 4, 5, 7, 8, 9, 10, 11, 12, 13}) {
    OpenTab(slot);
    // Stops at the first cell that is absent or, where pieces are marked, has no heart. Cells
    // behind an advert are passed over; the first other one is put on, unless its check shows that
    // she wears it. With an advert on #0 and none on #1, #1 is taken.
    for (int i = 0;; ++i) {
      const std::string cell = fmt::format("DressPanel/panel/ItemScroll/Viewport/Content/#{}", i);
      if (!Shown(marked ? cell + "/heart" : cell)) break;
      if (Shown(cell + "/ad")) continue;
      if (!Shown(cell + "/check")) Tap(cell);
      break;
    }
  }
  Wait(4);  // The solo show's box pays.
}

std::string Steps::CardWith(const std::string& panel, int piece) {
  UntilCards(panel);
  for (int i = 0; i < kCards; ++i) {
    const std::string card = Card(panel, i);
    // The slash makes the whole number match: piece 20121 must not be found in 120121.png.
    if (Sprite(card + "/icon").ends_with(fmt::format("/{}.png", piece))) return card;
  }
  throw Error("No card offers {}", piece);
}

bool Steps::UntilCards(const std::string& panel) {
  // 240 turns of half a second make the 120 seconds of patience.
  for (int waited = 0; waited < 2 * kPatienceSeconds; ++waited) {
    if (Shown(panel + "End/Bt_Collect")) return false;
    // Looks for the last card, so all have been dealt, and does so before the wait, which gives
    // them another half second to settle.
    const bool dealt = Shown(Card(panel, kCards - 1));
    Wait(0.5);
    if (dealt) return true;
  }
  throw Error("{} shows neither cards nor its result", panel);
}

void Steps::ApplyCard(const std::string& card) {
  Tap(card);
  TapWhenReady(card + "/Bt_Apple");
  // Until the old cards are gone, UntilCards would take them for the next step's.
  Gone("UiLive/ChooseRoot");
}

void Steps::WearInVersus(const std::vector<int>& pieces) {
  // The pieces must stand in the order of the show's steps, as each is looked for only among the
  // cards of the current step.
  for (const int piece : pieces) ApplyCard(CardWith("UiLive", piece));
}

void Steps::CollectVersus() {
  TapWhenReady("UiLiveEnd/Bt_Collect");
  Gone("UiLiveEnd");
  // The league does not follow every show, so its panel is closed only if it is there.
  if (Shown("UiRank")) {
    Wait(6);  // The settlement.
    Tap("UiRank/UiRoot/Bt_Close");
  }
  UntilHome();
}

void Steps::PerformSolo() {
  DressToTheTheme();
  Tap("DressPanel/rightPanel/pkBtn");
  Until("OneLiveEndPanel");
  Until("LiveEndPanel");
  Wait(4);  // The gifts land.
}

void Steps::CollectSolo(const std::string& choice) {
  Tap("LiveEndPanel/Bt_Collect");
  TapWhenReady(choice);
  Gone("LiveEndPanel");
  UntilHome();
}

void Steps::HearRequest(const std::string& button) {
  TapWhenReady(button);
  TapWhenReady("UiTalk/talkright/Bt_Next");
  Until("UiTalk/talkleft/Bt_No");
  Wait(0.5);
}

void Steps::AcceptOrder() {
  HearRequest();
  Tap("UiTalk/talkleft/Bt_Yes");
  Until("UiOrderLive");
}

void Steps::ConfirmCard(const std::string& card) {
  Tap(card);
  Tap("UiOrderLive/Bt_Next");
  Gone("UiOrderLive/ChooseRoot");
}

void Steps::ServeCustomer() {
  AcceptOrder();
  // The wait is the loop's condition: it turns false when the result appears. The cards are taken
  // as 0, 1, 2, 0 and so on.
  for (int step = 0; UntilCards("UiOrderLive"); ++step) {
    ConfirmCard(Card("UiOrderLive", step % kCards));
  }
}

void Steps::HandInPhoto() {
  TapWhenReady("DressPanel/rightPanel/ootdBtn");
  TapWhenReady("OOTDCutPanel/photoBtn");
  TapWhenReady("OOTDCutPanel/cutPanel/bg/saveBtn");
  Gone("OOTDCutPanel");
  UntilHome();
}

void Steps::EnterContest() {
  TapWhenReady("UiMain/Bt_Ootd");
  TapWhenReady("UiOotdBegin/StartRoot/Bt_Ad");
  DressToTheTheme();
  HandInPhoto();
}

void Steps::CastVotes() {
  TapWhenReady("UiMain/Bt_Daily");
  for (int turn = 0; turn < kVotes; ++turn) {
    // Starts on the left and changes sides, which gives left, right, left, right, left.
    TapWhenReady(turn % 2 ? "UiDaily/Bt_Right" : "UiDaily/Bt_Left");
    Wait(2.5);
  }
  Until("UiDailyEnd/Bt_Left");
}

}  // namespace glamlet
