// The road to fame: each row of the "Trophy" table is a stage, whose suit falls due at a number of
// fans.
#pragma once

#include <span>

namespace glamlet {

struct TrophyExcelItem;

enum class StageState { kLocked = 0, kClaimable = 1, kReceived = 2 };

int FansDue(const TrophyExcelItem& stage);
// Nothing records the road: a stage counts as received once its suit's hair is unlocked.
StageState StateOf(const TrophyExcelItem& stage, int fans);
// The fill of the road's bar, on which each stage stands in the middle of its tenth.
float RoadProgress(std::span<const TrophyExcelItem> stages, int fans);

}  // namespace glamlet
