// How the outfit of the day is judged.
#pragma once

#include <vector>

#include "wardrobe/player/rank_people.h"

namespace glamlet {

enum class OotdStage {
  kOpen,     // She has not entered yet.
  kJudging,  // Her photo is in.
  kJudged,
};

OotdStage OotdStageAt(int hour, bool photo_taken);

struct OotdResult {
  static constexpr int kRows = 6;

  // The rival ahead of her, the player, and four behind her. When she has won, the first has rank
  // 0.
  std::vector<RankPeople> table;
  int fans = 0;
  int diamonds = 0;
};

// The nearer her score comes to `max_score`, the better her place. The rest is chance.
OotdResult JudgeOotd(int score, int max_score);

}  // namespace glamlet
