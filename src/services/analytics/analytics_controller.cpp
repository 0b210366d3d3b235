/*
 * Builds the analytics events of the services layer and hands them to VarnikController, which also
 * takes the user properties. Advert steps go through SendFunnelStep, which turns an enum value
 * into an event name and adds the current level. Lists of keys and values are first made into a
 * JSON object, then take the same way as events that start out as one.
 */
#include "services/analytics/analytics_controller.h"

#include <array>
#include <cmath>
#include <span>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "foundation/app/game_only_time.h"
#include "services/analytics/varnik_controller.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

// "video_fail" follows every close, also one with a reward: the dashboards count on it.
constexpr std::array kRewardFunnel{"video_show", "video_click",   "video_noAds",
                                   "video_play", "video_success", "video_fail"};
// Indexed by the value of InsertAdEventType, so both must keep the same order: 播放广告 is 3 and gives
// "insert_show". The rewarded funnel depends on RewardAdEventType in the same way.
constexpr std::array kInsertFunnel{"insert_all", "insert_select", "insert_nonet", "insert_show"};

void SendFunnelStep(std::span<const char* const> funnel, size_t step, const std::string& source) {
  const int level = AnalyticsController::GetCurrentLevel();
  // A step beyond the table is sent under an empty name instead of reading past the end. Naming
  // the vector type picks the overload that pairs keys with values; a Json made from this flat
  // list would be an array.
  AnalyticsController::Event(step < funnel.size() ? funnel[step] : "",
                             std::vector<Json>{"video_name", source, "mode_level", level});
}

}  // namespace

int AnalyticsController::GetCurrentLevel() {
  // GameOnlyTime must already exist here, as its instance is used without a check. That holds for
  // the advert steps and the level start too, since they all ask for the level.
  switch (GameOnlyTime::_instance->gametypeid) {
    case GameMode::kDress:
      return PlayerData::BeginPlayNub;
    case GameMode::kSolo:
      return PlayerData::OneLevel;
    default:
      return PlayerData::Level;
  }
}

void AnalyticsController::UploadRewardAdEvent(RewardAdEventType type, const std::string& source) {
  SendFunnelStep(kRewardFunnel, static_cast<size_t>(type), source);
}

void AnalyticsController::UploadInsertAdEvent(InsertAdEventType type, const std::string& source) {
  SendFunnelStep(kInsertFunnel, static_cast<size_t>(type), source);
}

void AnalyticsController::UploadLoadingStartEvent(int currentVersionLaunchCount,
                                                  bool isInstalledFirstLaunch,
                                                  bool isTodayFirstLaunch) {
  Event("app_open", Json{{"count", currentVersionLaunchCount},
                         {"life_first", isInstalledFirstLaunch},
                         {"day_first", isTodayFirstLaunch}});
}

void AnalyticsController::UploadLoadingOverEvent(float loadingTime) {
  Event("app_home", Json{{"_duration", std::lrint(loadingTime)}});  // A half goes to the even side.
}

void AnalyticsController::UploadStartLevelEvent(bool isReset) {
  // The reset flag travels as the text "1" or "0", unlike the flags of app_open, which stay
  // booleans.
  Event("game_start",
        Json{{"mode_level", GetCurrentLevel()}, {"activity_param1", isReset ? "1" : "0"}});
}

void AnalyticsController::Event(const std::string& eventID, const std::vector<Json>& args) {
  if (args.size() % 2 != 0) {
    Log::Error(
        "[BuriedPoint] Event( string eventID, params object[] args ) Error: args length % 2 != 0");
    return;
  }
  // Made an object from the start, so that an empty list gives {} and not null.
  Json dic = Json::object();
  for (size_t i = 0; i < args.size(); i += 2) {
    // A key that isn't a string is written as its JSON text, so 7 becomes "7". If a key occurs
    // twice, the later value replaces the earlier one.
    dic[args[i].is_string() ? args[i].get<std::string>() : args[i].dump()] = args[i + 1];
  }
  // Since dic is a Json, this picks the overload below and does not call itself again.
  Event(eventID, dic);
}

void AnalyticsController::Event(const std::string& eventID, const Json& dic) {
  VarnikController::OnNewEvent(eventID, dic);
}

void AnalyticsController::Event(const std::string& eventID, const std::string& propertyKey,
                                const std::string& propertyValue) {
  VarnikController::OnNewEvent(eventID, propertyKey, propertyValue);
}

void AnalyticsController::SetABTest1GroupProperty(const std::string& group) {
  // The property keys are what the backend receives, and they need not resemble the method names:
  // group 2 goes out as "afcampaign". Changing a key would begin a separate property.
  VarnikController::FlushCurrentUserInfo("_chnl_ab", group);
}

void AnalyticsController::SetABTest2GroupProperty(const std::string& group) {
  VarnikController::FlushCurrentUserInfo("afcampaign", group);
}

void AnalyticsController::SetAfSourceProperty(const std::string& source) {
  VarnikController::FlushCurrentUserInfo("afsource", source);
}

void AnalyticsController::SetDeviceMemorySizeProperty(int gigabytes) {
  VarnikController::FlushCurrentUserInfo("_memory_size", gigabytes);
}

void AnalyticsController::SetDeviceIsPadProperty(int value) {
  // The dashboards read this property as "is a tablet", whatever its name says.
  VarnikController::FlushCurrentUserInfo("is_system_rooted", value);
}

void AnalyticsController::SetTotalGameTimeProperty(int seconds) {
  VarnikController::FlushCurrentUserInfo("_active_duration", seconds);
}

void AnalyticsController::SetCurrentLevelProperty(int level) {
  VarnikController::FlushCurrentUserInfo("_current_level", level);
}

}  // namespace glamlet
