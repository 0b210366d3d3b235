// Random play, in search of faults and dead ends. It has a generator of its own, so the same seed
// plays the same game.
#pragma once

#include <map>
#include <random>
#include <string>
#include <vector>

#include "player/player.h"

namespace glamlet {

class Monkey : public Owner {
 public:
  explicit Monkey(Player& player);

  // Leaves the focus and the advert ending as they were. Throws when input stays blocked, or
  // when nothing that it does leads back to the main screen.
  void Play(double seconds);

  int taps() const { return taps_; }
  // The most seconds that it has spent away from the main screen at a stretch.
  double longest_away() const { return longest_away_; }
  // In the order in which they were first seen.
  const std::vector<std::string>& panels() const { return panels_; }

 private:
  void MakeMove();
  void TapControl();
  void DoubleTapControl();
  void TapAnywhere();
  void DragAnywhere();
  void LoseFocus();
  void ChangeAdvertEnding();

  // One that a finger can reach, or an empty handle.
  Ref<Object> PickControl();
  void Touch(Vec2 position);
  void WatchFrame();
  void LookAround();
  // Empty while the game goes on.
  std::string DeadEnd() const;

  float Between(float min, float max);
  Vec2 AnyPoint();

  Player& player_;
  std::mt19937 random_;
  std::map<std::string, int> picks_by_path_;
  std::vector<std::string> panels_;
  int taps_ = 0;
  double blocked_seconds_ = 0;
  double away_seconds_ = 0;
  double longest_away_ = 0;
};

}  // namespace glamlet
