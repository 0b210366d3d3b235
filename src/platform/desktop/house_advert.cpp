/*
 * Runs the countdown on top of what Cover does for opening and closing. OnFrame() lets the time
 * run out, or EndByItself() cuts it short, and both earn the reward through FinishCountdown().
 */
#include "platform/desktop/house_advert.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace glamlet {
namespace {

constexpr float kCountdownSeconds = 3;
constexpr double kSecondsWhenScripted = 0.2;

}  // namespace

HouseAdvert::HouseAdvert(AdvertEnding ending, Action on_reward, Action on_closed)
    : ending_(ending),
      on_reward_(std::move(on_reward)),
      on_closed_(std::move(on_closed)),
      seconds_left_(kCountdownSeconds) {}

void HouseAdvert::OnCreate() {
  Cover::OnCreate();
  Find<Text>("Status/Label")->SetTerm(on_reward_ ? "advert_keep_watching" : "advert_short_break");
  ShowCountdown();
  if (ending_ != AdvertEnding::kManual) StartRoutine(EndByItself());
}

void HouseAdvert::OnFrame() {
  // Time stands still while the window itself is in the background. Zero marks a finished
  // countdown, so FinishCountdown() is not reached from here twice.
  if (seconds_left_ <= 0 || closing() || !Focus::window_focused()) return;
  seconds_left_ -= Time::real_delta();
  if (seconds_left_ > Time::kTolerance) {
    ShowCountdown();
  } else {
    FinishCountdown();
  }
}

Routine HouseAdvert::EndByItself() {
  co_await RealSeconds(kSecondsWhenScripted);
  // A skipped advert closes after 0.2 of its 3 seconds, so its reward is never earned.
  if (ending_ == AdvertEnding::kReward && !closing()) FinishCountdown();
  Close();
}

void HouseAdvert::ShowCountdown() {
  // Rounded up: with 2.4 seconds left it shows 3, and the bar is at 0.2.
  Find<Text>("Status/Count")->SetText(fmt::format("{}", std::ceil(seconds_left_)));
  Find<Image>("Status/Progress")->SetFill(1 - seconds_left_ / kCountdownSeconds);
}

void HouseAdvert::FinishCountdown() {
  seconds_left_ = 0;
  Find<Image>("Status/Progress")->SetFill(1);
  Find("Status/Count")->SetActive(false);
  Find("Status/Done")->SetActive(true);
  Find<Text>("Status/Label")->SetTerm(on_reward_ ? "advert_reward_earned" : "advert_thanks");
  // Emptied before the call, so the reward is given once at most. The label above must therefore
  // be chosen first.
  if (on_reward_) std::exchange(on_reward_, {})();
}

}  // namespace glamlet
