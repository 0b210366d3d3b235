/*
 * Builds the gameplay events, such as clicks, rounds, items and the rating prompt, and sends them
 * straight to VarnikController. Each method fills in a fixed event name and its parameters, and
 * Send passes them on. No state is kept here, but AnalyticsGameOut reads and clears the play times
 * held in PlayerData.
 */
#include "services/analytics/analytics_controller_client.h"

#include <array>

#include <nlohmann/json.hpp>

#include "services/analytics/varnik_controller.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

// In the order of PlayerData::GameTime.
constexpr std::array kModeNames{"home", "dress", "live", "PK", "Order", "OOTD", "Vote"};
// Shared by the events for showing and answering the prompt, so that both carry the same activity
// name.
constexpr const char* kRatingPrompt = "好评";

// The braced pairs of the callers become one JSON object. Each pair must begin with a string, or
// the whole list would turn into an array.
void Send(const std::string& name, Json parameters) {
  VarnikController::OnNewEvent(name, std::move(parameters));
}

}  // namespace

void AnalyticsControllerClient::AnalyticsDoLoading() {
  Send("activity_unlock", {{"activity_name", "loading加载"}});
}

void AnalyticsControllerClient::AnalyticsUiClick(const std::string& name) {
  Send("element_use", {{"ui_name", name}});
}

void AnalyticsControllerClient::AnalyticsGameBegin(const std::string& sourcename, int level) {
  // The key for sourcename depends on the event: activity_name for start, progress and completion,
  // game_name for game_continue and tools_unlock, item_name for item_get and item_cost.
  Send("game_start", {{"activity_name", sourcename}, {"mode_level", level}});
}

void AnalyticsControllerClient::AnalyticsGameProgress(const std::string& sourcename, int level) {
  Send("game_progress", {{"activity_name", sourcename}, {"mode_level", level}});
}

void AnalyticsControllerClient::AnalyticsGameEnd(const std::string& sourcename, int level,
                                                 int progress, int sorce) {
  Send("game_complete", {{"activity_name", sourcename},
                         {"mode_level_score", sorce},
                         {"mode_level", level},
                         {"mode_level_progress", progress}});
}

void AnalyticsControllerClient::AnalyticsPrize(const std::string& sourcename, int lv) {
  Send("game_continue", {{"game_name", sourcename}, {"mode_level", lv}});
}

void AnalyticsControllerClient::AnalyticsDressClick(const std::string& sourcename, int id) {
  Send("tools_unlock", {{"item_id", id}, {"game_name", sourcename}});
}

void AnalyticsControllerClient::AnalyticsBodyDress(const std::string& gameName,
                                                   const std::string& /*itemname*/, int levelID,
                                                   int type_id, int dressid) {
  // The level fills two fields, as text in item_name and as a number in mode_level: level 7 gives
  // "7" and 7. The itemname argument is not sent.
  Send("item_use", {{"item_game", gameName},
                    {"item_name", std::to_string(levelID)},
                    {"mode_level", levelID},
                    {"item_type1", type_id},
                    {"item_id", dressid}});
}

void AnalyticsControllerClient::AnalyticsGet(const std::string& sourcename,
                                             const std::string& item_game, int item_id, int lv,
                                             int nub) {
  Send("item_get", {{"item_name", sourcename},
                    {"item_game", item_game},
                    {"item_id", item_id},
                    {"mode_level", lv},
                    {"item_number", nub}});
}

void AnalyticsControllerClient::AnalyticsCost(const std::string& sourcename, int nub) {
  Send("item_cost", {{"item_name", sourcename}, {"item_number", nub}});
}

void AnalyticsControllerClient::AnalyticsGoodDesShow() {
  Send("activity_start", {{"activity_name", kRatingPrompt}});
}

void AnalyticsControllerClient::AnalyticsGoodDesClick(const std::string& nub) {
  Send("activity_complete", {{"activity_name", kRatingPrompt}, {"activity_param1", nub}});
}

void AnalyticsControllerClient::AnalyticsGoodDesGet() {
  Send("activity_reward", {{"activity_name", "好评领奖"}});
}

void AnalyticsControllerClient::AnalyticsGameOut() {
  for (size_t mode = 0; mode < kModeNames.size(); ++mode) {
    // Taking the time also sets it to 0, so a second call reports only what was played since the
    // first. If "dress" holds 120 seconds, 120 goes out now and 0 next time, as modes without any
    // time are sent too. GameTime needs an entry for each name, because at() throws when the index
    // is out of range.
    const int seconds = std::exchange(PlayerData::GameTime.at(mode), 0);
    Send("gaming", {{"game_name", kModeNames[mode]}, {"_duration", seconds}});
  }
}

}  // namespace glamlet
