/*
 * Starts the attribution SDK with the configured key and then reports milestones to it from two
 * sources. A timer checks the time played every second, and an event triggers the check of the
 * advert count. Both checks depend on deviceMemory, which CheckAdvice fills in during InitAF.
 * While it is still 0, the device counts as a low one and no milestone is sent.
 */
#include "services/analytics/af_manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "foundation/framework/event_center.h"
#include "foundation/framework/timer.h"
#include "platform/attribution_sdk.h"
#include "platform/platform.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/sdk_local_data.h"
#include "services/native/device_utils.h"
#include "services/native/native_controller.h"
#include "services/sdk/sdk_events.h"
#include "services/sdk/sdk_id.h"

namespace glamlet {
namespace {

constexpr int kLeastGigabytes = 3;
// Time milestones fall every 300 seconds up to 3600, which gives the numbers 5, 10 and so on to
// 60.
constexpr int kSecondsPerMilestone = 5 * kSecondsPerMinute;
constexpr int kLastMilestoneSeconds = kSecondsPerHour;
constexpr int kAdvertsPerMilestone = 5;
constexpr int kLastMilestoneAdverts = 45;

void SendMilestone(std::string_view kind, int number) {
  Platform::attribution().SendEvent(fmt::format("{}{}", kind, number), Json::object());
}

}  // namespace

void AFManager::OnCreate() {
  LumoSDK::EventCenter::AddListener(AdsEvent::广告次数变化, this,
                                    &AFManager::CheckUploadAllAdCount);
  Init(SDKID::AfDevKey, SDKID::AfAppId);
}

void AFManager::Init(std::string _devKey, std::string _appID) {
  devKey = std::move(_devKey);
  appID = std::move(_appID);
  // With an empty key the SDK isn't started and the play timer isn't set. The app id is not
  // checked.
  if (CheckKeys()) InitAF();
}

bool AFManager::CheckKeys() const {
  if (devKey.empty()) Log::Error("请在菜单栏【SDK】中检查AfDevKey");
  return !devKey.empty();
}

bool AFManager::IsLowDevice() const { return deviceMemory < kLeastGigabytes; }

void AFManager::InitAF() {
  AttributionSdk::ConversionListener listener;
  // Without this flag the listener stays empty, so onConversionDataSuccess does not run and
  // AfInitSuccess is not broadcast. It must be set before InitAF to have an effect.
  if (getConversionData) {
    listener = {Bind(this, &AFManager::onConversionDataSuccess),
                Bind(this, &AFManager::onConversionDataFail),
                Bind(this, &AFManager::onAppOpenAttribution),
                Bind(this, &AFManager::onAppOpenAttributionFailure)};
  }
  AttributionSdk& sdk = Platform::attribution();
  sdk.SetDebugLogging(true);
  sdk.SetHost("", sdk.default_host());
  sdk.Init(devKey, appID, std::move(listener));
  // Set ahead of Start, so that what the SDK sends from then on can carry the id.
  sdk.SetCustomerUserId(NativeController::GetDeviceId() + "|" + SDKID::VarnikId);
  sdk.Start();
  sdk.StartAdRevenue();

  CheckAdvice();
  // A player with a full hour behind them has passed the last milestone, so no timer is needed.
  if (SDKLocalData::TotalOnLineTime.Get() >= kLastMilestoneSeconds) return;
  play_time_task_ = LumoSDK::SDKTimer::SetInterval(1, this, &AFManager::CheckUploadOnLineTime);
}

void AFManager::CheckAdvice() {
  deviceMemory = DeviceUtils::GetDeviceMemory();
  Log::Info("[AF]设备内存{}G", deviceMemory);
  AnalyticsController::SetDeviceMemorySizeProperty(deviceMemory);
  const bool is_tablet = NativeController::GetIsTablet();
  Log::Info("[AF]设备{}", is_tablet ? "是平板" : "是手机");
  AnalyticsController::SetDeviceIsPadProperty(is_tablet ? 1 : 0);
}

void AFManager::CheckUploadOnLineTime() {
  if (IsLowDevice()) return;
  const int seconds = SDKLocalData::TotalOnLineTime.Get();
  // Strictly greater, unlike the test in InitAF: the tick at exactly 3600 must still get through
  // to send milestone 60. The next one, at 3601, stops the timer.
  if (seconds > kLastMilestoneSeconds) {
    LumoSDK::SDKTimer::ClearTimer(play_time_task_);
    return;
  }
  // Zero is a multiple of 300 too and has to be ruled out by itself. At 300 seconds the event is
  // "online_time_Lv.5"; at 301 nothing is sent.
  if (seconds == 0 || seconds % kSecondsPerMilestone != 0) return;
  const int minutes = seconds / kSecondsPerMinute;
  Log::Info("[AF]上报用户时长:{}", minutes);
  SendMilestone("online_time_Lv.", minutes);
}

void AFManager::CheckUploadAllAdCount() {
  if (IsLowDevice()) return;
  const int watched =
      SDKLocalData::IntsertAdShowedCount.Get() + SDKLocalData::RewardAdShowedCount.Get();
  // Both kinds of advert count together: 3 interstitials and 2 rewarded ones send "video_count_5".
  // The total of 45 is still sent, 50 is not.
  if (watched > kLastMilestoneAdverts || watched % kAdvertsPerMilestone != 0) return;
  Log::Info("[AF]上报总广告次数：{}", watched);
  SendMilestone("video_count_", watched);
}

void AFManager::onConversionDataSuccess(const std::string& data) {
  // Success is also announced to the game; the other three callbacks only pass their text to the
  // SDK's log.
  LumoSDK::EventCenter::Broadcast(SDKInitType::InitSuccess, SDKInitSuccessType::AfInitSuccess);
  Platform::attribution().LogCallback("didReceiveConversionData", data);
}

void AFManager::onConversionDataFail(const std::string& error) {
  Platform::attribution().LogCallback("didReceiveConversionDataWithError", error);
}

void AFManager::onAppOpenAttribution(const std::string& data) {
  Platform::attribution().LogCallback("onAppOpenAttribution", data);
}

void AFManager::onAppOpenAttributionFailure(const std::string& error) {
  Platform::attribution().LogCallback("onAppOpenAttributionFailure", error);
}

}  // namespace glamlet
