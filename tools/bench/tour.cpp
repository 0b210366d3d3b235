/*
 * Plays one fixed route through the game by sending it the text commands of a script, and throws
 * at the first command that fails. Play runs the visits in order and waits for the main screen
 * after each, so a visit has to end where the next one can begin. Tap, Until and Gone all go
 * through Do, and a panel that does not come or go in time ends the tour with that command's own
 * error.
 */
#include "bench/tour.h"

#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/core/wall_clock.h"
#include "player/commands.h"
#include "player/player.h"
#include "player/sight.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

constexpr double kArrivalSeconds = 0.5;
constexpr double kLookingSeconds = 3;
constexpr double kSettlementSeconds = 6;
constexpr int kMorningHour = 10;
// TryOnEachTab taps `#0` to `#12`, so a wardrobe with fewer tabs would stop the tour.
constexpr int kWardrobeTabs = 13;
constexpr int kOrderSteps = 6;
constexpr int kVotes = 5;

std::string CellPath(int cell) {
  return fmt::format("DressPanel/panel/ItemScroll/Viewport/Content/#{}", cell);
}

}  // namespace

Tour::Tour(Player& player) : player_(player) {
  LookAround();
  Tap("UiLoading/bt_next");
}

// Can be called again on the same tour: the last steps move the clock on and clear the daily marks
// that the visits depend on.
void Tour::Play() {
  for (const auto visit :
       {&Tour::BrowseMenus, &Tour::DressUp, &Tour::PlayVersus, &Tour::GoLiveAlone,
        &Tour::ServeCustomer, &Tour::EnterOutfitOfTheDay, &Tour::Vote}) {
    (this->*visit)();
    Until("UiMain/ButtonRoot");
    LookAround();
  }
  // Counts from the start of the day and not from now, so the tour ends at 10:00 on the next day
  // whatever the hour it began.
  WallClock::Set(WallClock::Now().Date() + (kSecondsPerDay + kMorningHour * kSecondsPerHour));
  // The game opens the daily modes again only when it starts.
  PlayerData::GetDayDress = PlayerData::GetDayDailyCoin = false;
}

void Tour::BrowseMenus() {
  Tap("UiMain/Bt_Play");
  Tap("UiMain/RoleItem/Bt_Setting");
  LookAround();
  Tap("UiSetting/bg/Icon");
  LookAround();
  Tap("ChangeHeadPanel/bg/okBtn");
  Tap("UiSetting/bg/Bt_Close");

  Tap("UiMain/RankRoot/Bt_Rank");
  CloseLeague();

  Tap("UiMain/Bt_TuJian");
  for (int page = 0; page < 2; ++page) {
    Tap("UiCodex/bg/showViewNode/rightBtn");
    LookAround();
  }
  Tap("UiCodex/bg/showViewNode/showViewMask/count/#2/#0");
  LookAround();
  Tap("UiCodexDetailPanel/bg/closeBtn");
  Tap("UiCodex/bg/closeBtn");
}

void Tour::DressUp() {
  Tap("UiMain/ButtonRoot/Bt_DressUp");
  TryOnEachTab();
  Do("drag 540 1800 540 1400 0.3");
  Tap("DressPanel/rightPanel/randomBtn");
  Tap("DressPanel/rightPanel/photoBtn");
  Tap("CutPanel/bgScroll/Viewport/Content/#2");
  Tap("CutPanel/leftPanel/actionScroll/Viewport/Content/#1");
  TakePhoto("CutPanel/rightPanel/photoBtn");
  Tap("CutPanel/cutPanel/bg/saveBtn");
  LookAround();
  Tap("CutPanel/leftPanel/closeBtn");
  Tap("DressPanel/rightPanel/saveBtn");
  // Play's own check looks only for the main screen's buttons and the input blocker, so the visit
  // itself waits for the panel to go.
  Gone("DressPanel");
}

void Tour::TakePhoto(const std::string& shutter) {
  LookAround();
  Tap(shutter);
  LookAround();
}

void Tour::PlayVersus() {
  const std::string card = "UiLive/ChooseRoot/Choose0";
  Tap("UiMain/ButtonRoot/Bt_Live");
  Tap("UiChooseCase/OtherRoot/Bt_Play");
  // Levels differ in their number of steps.
  const auto step_or_result = [&] { return IsShown(card) || IsShown("UiLiveEnd"); };
  // The wait ends at a card or at the result, and gives nothing after a minute without either.
  // That ends the loop as well, and the tap on the collect button below then reports the failure.
  while (player_.WaitUntil(step_or_result, kSecondsPerMinute) && IsShown(card)) {
    Tap(card);
    Tap(card + "/Bt_Apple");
    // Without this wait the old card could still be showing, and the next pass would take it for a
    // new step.
    Gone("UiLive/ChooseRoot");
  }
  LookAround();
  Tap("UiLiveEnd/Bt_Collect");
  Gone("UiLiveEnd");
  LookAround();
  if (IsShown("UiRank")) CloseLeague();  // After a win.
}

void Tour::CloseLeague() {
  player_.Wait(kSettlementSeconds);
  Tap("UiRank/UiRoot/Bt_Close");
  Gone("UiRank");
}

void Tour::GoLiveAlone() {
  Tap("UiMain/ButtonRoot/Bt_OnLive");
  TryOnEachTab();
  Tap("DressPanel/rightPanel/pkBtn");
  for (int like = 0; like < 3; ++like) Tap("OneLiveEndPanel/ZanBt");
  Until("LiveEndPanel");
  LookAround();
  Tap("LiveEndPanel/Bt_Collect");
  Until("UiTip");
  LookAround();
  Tap("UiTip/bt_next");
  Gone("LiveEndPanel");
}

void Tour::ServeCustomer() {
  Tap("UiMain/Bt_Order");
  LookAround();
  Tap("UiOrder/Bt_Start");
  Tap("UiTalk/talkright/Bt_Next");
  Tap("UiTalk/talkleft/Bt_Yes");
  // The number of steps is fixed here, unlike in PlayVersus. With fewer steps in the game the next
  // card would not come, and with more the wait for `UiOrderLiveEnd` would run out.
  for (int step = 0; step < kOrderSteps; ++step) {
    Tap("UiOrderLive/ChooseRoot/Choose0");
    Tap("UiOrderLive/Bt_Next");
    Gone("UiOrderLive/ChooseRoot");
  }
  Until("UiOrderLiveEnd");
  LookAround();
  Tap("UiOrderLiveEnd/Bt_Collect");
  Tap("UiOrder/Bt_Close");
  Gone("UiOrder");
}

void Tour::EnterOutfitOfTheDay() {
  Tap("UiMain/Bt_Ootd");
  LookAround();
  Tap("UiOotdBegin/StartRoot/Bt_Ad");
  TryOnEachTab();
  Tap("DressPanel/rightPanel/ootdBtn");
  TakePhoto("OOTDCutPanel/photoBtn");
  Tap("OOTDCutPanel/cutPanel/bg/saveBtn");
  Gone("OOTDCutPanel");
}

void Tour::Vote() {
  Tap("UiMain/Bt_Daily");
  for (int vote = 0; vote < kVotes; ++vote) {
    Tap("UiDaily/Bt_Left");
    LookAround();
  }
  Tap("UiDailyEnd/Bt_Left");
  Gone("UiDailyEnd");
}

// Leaves the wardrobe open, because each caller goes on with a different button of it.
void Tour::TryOnEachTab() {
  for (int tab = 0; tab < kWardrobeTabs; ++tab) {
    Tap(fmt::format("DressPanel/panel/DressType/Viewport/Content/#{}", tab));
    // The search for a cell below does not wait, so the tab gets time to change first.
    player_.Wait(kArrivalSeconds);
    // Some tabs begin with pieces that are not on show.
    int cell = 0;
    while (FindByPath(CellPath(cell)) && !IsShown(CellPath(cell))) ++cell;
    // With three hidden cells in front this taps `#3`. If all of eight cells are hidden, the path
    // is `#8`, which does not exist, and Tap fails after its wait.
    Tap(CellPath(cell));
  }
}

void Tour::Tap(const std::string& path) {
  Until(path);
  player_.Wait(kArrivalSeconds);
  // Asks again because the object may have gone, or the blocker come up, during the pause, and
  // `tap` fails at once on what is not shown.
  Until(path);
  Do("tap " + path);
}

void Tour::LookAround() { player_.Wait(kLookingSeconds); }

// RunCommand reports a failure as an answer, and this turns it back into an exception that ends
// the tour.
void Tour::Do(const std::string& command) {
  const Json answer = RunCommand(player_, command);
  if (answer["ok"]) return;
  throw Error("The tour is stuck at `{}`: {}", command, answer["error"].get<std::string>());
}

}  // namespace glamlet
