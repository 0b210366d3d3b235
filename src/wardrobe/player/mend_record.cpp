#include "wardrobe/player/mend_record.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/tables/global_excel_data.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

// Far beyond a lifetime of play, and far enough from the limit of an int for what is computed from
// them: amounts are added to, and counts are also multiplied.
constexpr int kMostOfAnAmount = 999'999'999;
constexpr int kMostOfACount = 999'999;

void Replace(std::string_view key, int& value, int sound_value) {
  if (value == sound_value) return;
  Log::Error("The saved {} of {} makes no sense: using {}", key, value, sound_value);
  value = sound_value;
}

void KeepWithin(std::string_view key, int& value, int least, int most) {
  Replace(key, value, std::clamp(value, least, most));
}

void KeepInTable(std::string_view key, int& id, const auto& table) {
  if (!table.Find(id)) Replace(key, id, table.items.at(0).id);
}

// The rivals are made up, so a league that cannot be shown is simply built anew around her cups.
void MendLeague(std::vector<RankPeople>& league) {
  bool is_sound = std::ranges::count(league, true, &RankPeople::isown) == 1;
  for (int place = 0; const RankPeople& row : league) {
    is_sound = is_sound && row.ranknub == ++place && row.cupnub <= kMostOfAnAmount &&
               GlobalExcelData::avatarExcelData->Find(row.iconindex);
  }
  if (is_sound || league.empty()) return;
  Log::Error("The saved league makes no sense: starting a new one");
  league.clear();
}

}  // namespace

void MendRecord() {
  KeepInTable("Level", PlayerData::Level, *GlobalExcelData::pKLevelExcelData);
  KeepInTable("OneLevel", PlayerData::OneLevel, *GlobalExcelData::liveQuestExcelData);
  KeepInTable("TrophyCupLev", PlayerData::TrophyCupLev, *GlobalExcelData::rankingExcelData);
  KeepInTable("iconindex", PlayerData::iconindex, *GlobalExcelData::avatarExcelData);

  KeepWithin("Diamond", PlayerData::Diamond, 0, kMostOfAnAmount);
  KeepWithin("Fans", PlayerData::Fans, 0, kMostOfAnAmount);
  KeepWithin("playtime", PlayerData::playtime, 0, kMostOfAnAmount);
  KeepWithin("Trophy", PlayerData::Trophy, 0, kMostOfACount);
  KeepWithin("OrderLevel", PlayerData::OrderLevel, 1, kMostOfACount);
  KeepWithin("isOneLevelmax", PlayerData::isOneLevelmax, 1, kMostOfACount);
  KeepWithin("liveGameNum", PlayerData::liveGameNum, 0, kMostOfACount);
  KeepWithin("oneLiveGameNum", PlayerData::oneLiveGameNum, 0, kMostOfACount);
  KeepWithin("BeginPlayNub", PlayerData::BeginPlayNub, 0, kMostOfACount);
  KeepWithin("guideindex", PlayerData::guideindex, 0, kMostOfACount);
  KeepWithin("GetDayDressSource1", PlayerData::GetDayDressSource1, 0, kMostOfACount);
  MendLeague(PlayerData::rankPeoples);
}

}  // namespace glamlet
