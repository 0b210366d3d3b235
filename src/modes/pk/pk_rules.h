// The rules of the versus show: how the rival plays, how picks add up, who wins and what it pays.
#pragma once

#include <optional>

#include "modes/pk/pk_data.h"

namespace glamlet {

// From the player's side. The numbers are reported to analytics.
enum class Verdict { kWin = 0, kDraw = 1, kLose = 2 };

// Both sides' totals in one show.
struct PkTally {
  void AddRivalPick(int score, int fans);
  void AddPlayerPick(int score, int fans, int bonus);
  // A show that has no fans yet gives each side one.
  void EndStep();
  Verdict Decide() const;

  int OwnSource = 0;
  int AiSource = 0;
  int OwnFans = 0;
  int AiFans = 0;
};

struct PkReward {
  int fans;
  int diamonds;  // Before the collect button multiplies them.
  int trophies;
};

// What the judges and the audience add to each of the player's picks.
int PlayerBonusIn(const PkData& show);

// Draws how long the rival thinks in a step, in game seconds. Nothing when she lets it pass.
std::optional<float> DrawRivalWait();
// Any card but the one that the player has on.
int DrawRivalPick(int players_pick);
// What a player gets who has not picked in time: the first card with no advert flag, or kNoPick.
int FallbackPick(const Cards& advert_flags);

// The "Gift" row that the audience sends for a card that brings this many fans.
int DrawGiftForPlayer(int fans);
int DrawGiftForRival(int fans);

// What one judge's board shows for a side's total. A judge may give the winner a point more.
int DrawBoardMark(int total, bool won);

// `shows` counts the versus shows that she has played, this one included.
PkReward RewardFor(Verdict verdict, int fans, int shows);

}  // namespace glamlet
