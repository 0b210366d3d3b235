/*
 * Works out from the stage table and a number of fans how one stage stands and how far the bar is
 * filled.
 */
#include "progression/shop/road_rules.h"

#include "foundation/tables/cells.h"
#include "foundation/tables/global_excel_data.h"
#include "wardrobe/dress/dress_data.h"

namespace glamlet {
namespace {

constexpr float kStageShare = 0.1f;

}  // namespace

int FansDue(const TrophyExcelItem& stage) { return Cells::Ints(stage.FanRec).front(); }

StageState StateOf(const TrophyExcelItem& stage, int fans) {
  if (fans < FansDue(stage)) return StageState::kLocked;
  const int hair = LookOf(stage.PeopleID).at(BigEquipType::Hair);
  return DressData::Instance().GetUnlockID(hair) ? StageState::kReceived : StageState::kClaimable;
}

float RoadProgress(std::span<const TrophyExcelItem> stages, int fans) {
  float reached = 0;
  int last_due = 0;
  for (const TrophyExcelItem& stage : stages) {
    // The rows must be in rising order of fans, because the first one not reached ends the count.
    if (fans < FansDue(stage)) {
      reached += static_cast<float>(fans - last_due) / Cells::Ints(stage.Stage).front();
      break;
    }
    reached += 1;
    last_due = FansDue(stage);
  }
  // With two stages reached and a quarter of the way to the third, this gives (2.25 - 0.5) * 0.1 =
  // 0.175, between the second stage at 0.15 and the third at 0.25.
  return (reached - 0.5f) * kStageShare;
}

}  // namespace glamlet
