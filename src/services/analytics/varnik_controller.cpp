/*
 * Drives the usage reports: events get three usage counts added and go as JSON text to the current
 * platform. Init replaces the silent platform, counts the start, sets the one-second timer and
 * reports the launch. The timer adds up seconds in two preferences; a full heartbeat or a loss of
 * focus sends them and zeroes the shorter count.
 */
#include "services/analytics/varnik_controller.h"

#include <cmath>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/wall_clock.h"
#include "foundation/framework/timer.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/sdk_local_data.h"
#include "services/analytics/usage_days.h"
#include "services/analytics/varnik_android_platform.h"
#include "services/sdk/current_bundle_version.h"

namespace glamlet {
namespace {

constexpr int kHeartbeatSeconds = 20;

std::unique_ptr<VarnikPlatformBase> platform = std::make_unique<VarnikPlatformBase>();
UsageDays usage;
int64_t focusTime = 0;  // Of the last focus loss.

int64_t RealMilliseconds() { return static_cast<int64_t>(std::ceil(Time::real() * 1000)); }

}  // namespace

void VarnikController::Init() {
  // Platform and usage counts come first, since the launch event sent at the end needs both.
  platform = std::make_unique<VarnikAndroidPlatform>();
  usage = UsageDays::CountStart(WallClock::Now());
  // Drops the seconds left over from a run that ended between two heartbeats.
  SDKLocalData::OnLineTime.Set(0);
  LumoSDK::SDKTimer::SetInterval(1, NoOwner(), &CountOnlineSecond);
  ReportLaunch();
}

void VarnikController::OnFocus(bool isFocus) {
  if (isFocus) {
    OnNewEvent("app_foreground", "background_duration", RealMilliseconds() - focusTime);
    return;
  }
  // Sends the seconds of a heartbeat that is not yet full, say 7 of 20, so that they are not lost
  // if the game is closed while in the background.
  SendRunTime();
  focusTime = RealMilliseconds();
  const bool for_advert = AdsController::GetIsPlayingRewardAdOrInsertAd();
  OnNewEvent("app_background", "mode_name", for_advert ? "ad" : "back");
}

void VarnikController::OnNewEvent(const std::string& eventName, Json dic) {
  // `dic` is a copy, so the caller's object stays as it was. A field that already has one of these
  // three names is overwritten.
  dic["_day"] = usage.fixedDay;
  dic["user_day"] = usage.activeDay;
  dic["user_24h"] = usage.hourDay;
  platform->OnNewEvent(eventName, dic.dump());
}

void VarnikController::OnNewEvent(const std::string& eventName, const std::string& key,
                                  const Json& value) {
  OnNewEvent(eventName, {{key, value}});
}

void VarnikController::FlushCurrentUserInfo(const std::string& key, const Json& value) {
  platform->FlushCurrentUserInfo(Json{{key, value}}.dump());
}

void VarnikController::SetProperty(const std::string& key, const std::string& value) {
  platform->SetUserProperty(key, value);
}

std::string VarnikController::GetDeviceId() { return platform->GetDeviceId(); }

void VarnikController::CountOnlineSecond() {
  SDKLocalData::OnLineTime.Add(1);
  SDKLocalData::TotalOnLineTime.Add(1);
  // Equality is enough, as the count rises by one and SendRunTime sets it back to 0.
  if (SDKLocalData::OnLineTime.Get() == kHeartbeatSeconds) SendRunTime();
}

void VarnikController::SendRunTime() {
  AnalyticsController::SetTotalGameTimeProperty(SDKLocalData::TotalOnLineTime.Get());
  OnNewEvent("app_run", "_duration", SDKLocalData::OnLineTime.Get());
  SDKLocalData::OnLineTime.Set(0);
}

void VarnikController::ReportLaunch() {
  const bool isNewUser = SDKLocalData::IsNewUser.Get();
  Log::Info("isNewUser:{}", isNewUser ? "True" : "False");
  if (isNewUser) {
    SDKLocalData::IsNewUser.Set(false);
    SDKLocalData::CurrentVersionLaunchCount.Set(1);
    SDKLocalData::FirstInstallVersion.Set(CurrentBundleVersion::version());
  } else {
    SDKLocalData::CurrentVersionLaunchCount.Add(1);
  }
  // Asking IsTodayFirstLaunch also marks the day as used, so a second caller on the same day would
  // get false.
  AnalyticsController::UploadLoadingStartEvent(SDKLocalData::CurrentVersionLaunchCount.Get(),
                                               isNewUser, SDKLocalData::IsTodayFirstLaunch());
}

}  // namespace glamlet
