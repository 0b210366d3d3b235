/*
 * Turns what happens in the dressing room into analytics calls. Unlocks, the end of a visit and
 * the outfit take their game name and level from CurrentRound, which reads PanelType anew each
 * time, so they must be sent before the mode changes. Tapped goes by the game mode instead.
 */
#include "wardrobe/screens/dress_room/room_reports.h"

#include "foundation/app/game_only_time.h"
#include "services/analytics/analytics_controller_client.h"
#include "wardrobe/avatar/spine_peo_ple_item.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

using Analytics = AnalyticsControllerClient;

constexpr int kCompleted = 1;

struct Round {
  const char* game;
  int level;
};

DressPanelType Mode() { return DressData::Instance().PanelType; }

Round CurrentRound() {
  if (Mode() == DressPanelType::OneLive) return {"live", PlayerData::OneLevel};
  if (Mode() == DressPanelType::Ootd) return {"OOTD", DressData::TodaysRow()};
  return {"dress", PlayerData::BeginPlayNub};
}

}  // namespace

void RoomReports::Tapped(int id) {
  const bool dressing_freely = GameOnlyTime::_instance->gametypeid == GameMode::kDress;
  Analytics::AnalyticsDressClick(dressing_freely ? "dress" : "live", id);
}

void RoomReports::UnlockedByAdvert(int item) {
  const auto [game, level] = CurrentRound();
  // The outfit of the day files an unlocked item under "like", and the other modes under
  // "clothes".
  Analytics::AnalyticsGet(Mode() == DressPanelType::Ootd ? "like" : "clothes", game, item, level,
                          1);
}

void RoomReports::Finished(int score) {
  const auto [game, level] = CurrentRound();
  Analytics::AnalyticsGameEnd(game, level, kCompleted, score);
}

void RoomReports::Outfit() {
  const auto [game, level] = CurrentRound();
  for (const auto& [slot, item] : DressData::Instance().GetSpine().GetSpineDressData()) {
    if (item == kNoItem) continue;
    // The solo show leaves her body out of the report, while the other modes send it like a piece
    // of clothing.
    if (slot == BigEquipType::Body && Mode() == DressPanelType::OneLive) continue;
    Analytics::AnalyticsBodyDress(game, "clothes", level, static_cast<int>(slot), item);
  }
}

}  // namespace glamlet
