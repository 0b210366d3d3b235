/*
 * Runs the title screen: stars twinkle, the play button pulses and a routine counts the seconds
 * until the tap. Init has to find the button and the stars before SetShow animates them. The tap
 * loads the player's data, hands over to the loading panel and reports the count.
 */
#include "foundation/app/ui_loading.h"

#include "foundation/app/game_main_manager.h"
#include "foundation/prelude.h"
#include "foundation/ui/loading_panel.h"
#include "progression/main/ui_main.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/analytics_controller_client.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

constexpr float kPulseSeconds = 1;
constexpr float kButtonPulseScale = 1.1f;
constexpr int kLeastTwinklePercent = 10;
constexpr int kMostTwinklePercent = 90;

// The bigger a star is, the later it starts, so that no two twinkle in step.
void Twinkle(Ref<Object> star) {
  // One random number sets both size and delay: 40 percent gives a scale of 1.4 and a start after
  // 0.4 seconds.
  const float extra = Random::Range(kLeastTwinklePercent, kMostTwinklePercent) / 100.f;
  star->SetScale(1 + extra);
  ScaleTo(star, 0, kPulseSeconds).After(extra).ThereAndBack(Tween::kForever);
}

}  // namespace

void UiLoading::Init(Object& obj) {
  Panel::Init(obj);
  bt_play = Find<Button>("bt_next");
  // The children must be named img0 to img3, one for each place in the array.
  for (size_t i = 0; i < imglist.size(); ++i) imglist[i] = Find<Image>(fmt::format("img{}", i));

  bt_play->OnClick(this, &UiLoading::click_play);
  ScaleTo(bt_play->Find("icon"), kButtonPulseScale, kPulseSeconds).ThereAndBack(Tween::kForever);
}

void UiLoading::SetShow() {
  Show();
  for (const Ref<Image>& star : imglist) Twinkle(star);
  StartRoutine(CountSeconds());
}

Routine UiLoading::CountSeconds() {
  while (true) {
    co_await Seconds(1);
    ++time;
  }
}

void UiLoading::click_play() {
  PlayerData::Init();
  GameMainManager::Instance().Init();
  AnalyticsControllerClient::AnalyticsDoLoading();
  LoadingPanel::Ins().SetShow(Bind(this, &UiLoading::Hide), [] { UiMain::Ins().SetShow(); });
  // Ends CountSeconds, which would otherwise loop forever. Only whole seconds have been counted,
  // so a tap after 7.6 seconds reports 7.
  StopRoutines();
  AnalyticsController::UploadLoadingOverEvent(time);
}

}  // namespace glamlet
