/*
 * Decides the stage of the contest and draws its result. JudgeOotd turns the score into a rank by
 * way of a table of ranges, then builds rivals around the player whose scores fit their places.
 */
#include "modes/ootd/ootd_rules.h"

#include <algorithm>

#include "engine/core/random.h"
#include "foundation/tables/cells.h"
#include "foundation/tables/constants.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

constexpr int kResultHour = 18;
constexpr float kSharePerRange = 0.05f;
constexpr int kPointsPerPlace = 2;
constexpr int kRewardSpread = 20;
constexpr int kDiamondStep = 10;
constexpr int kHeadIcon = 1;

int DrawRank(int score, int max_score) {
  const auto ranges = Cells::IntGroups(ConstantText(Constant::kOotdRankRanges));
  const float share = static_cast<float>(score) / static_cast<float>(max_score);
  // Example: 37 of 100 points is a share of 0.37, and 0.37 / 0.05 = 7.4 picks the 7th range.
  // Shares below 0.05 use the first range, and high ones stop at the last.
  const int bucket = std::clamp<int>(share / kSharePerRange, 1, std::ssize(ranges));
  const std::vector<int>& range = ranges[bucket - 1];
  return Random::Range(range.front(), range.back() + 1);
}

// One place is worth 1 or 2 points, two places 3 or 4, and so on.
int DrawGap(int places) { return places * kPointsPerPlace - Random::Range(0, kPointsPerPlace); }

int DrawReward(int score) { return score + Random::Range(-kRewardSpread, kRewardSpread); }

RankPeople Rival(int rank, int score) { return {rank, RandomName(), kHeadIcon, score, false}; }

}  // namespace

// Without a photo the hour does not matter. With one, hour 17 is still judging and 18 is judged.
OotdStage OotdStageAt(int hour, bool photo_taken) {
  if (!photo_taken) return OotdStage::kOpen;
  return hour < kResultHour ? OotdStage::kJudging : OotdStage::kJudged;
}

OotdResult JudgeOotd(int score, int max_score) {
  const int rank = DrawRank(score, max_score);
  OotdResult result;
  result.table.push_back(Rival(rank - 1, score + DrawGap(1)));
  result.table.push_back({rank, PlayerData::name, kHeadIcon, score, true});
  // For rank 5 and score 300, rank 6 gets 298 or 299 and rank 7 gets 296 or 297. The gaps never
  // overlap, so scores fall strictly with rank.
  for (int behind = 1; result.table.size() < OotdResult::kRows; ++behind) {
    result.table.push_back(Rival(rank + behind, score - DrawGap(behind)));
  }
  result.fans = DrawReward(score);
  // Drawn apart from the fans, and cut to whole tens: 137 becomes 130.
  result.diamonds = DrawReward(score) / kDiamondStep * kDiamondStep;
  return result;
}

}  // namespace glamlet
