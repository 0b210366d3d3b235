#include "engine/core/time.h"

#include <algorithm>

namespace glamlet {
namespace {

// After a hitch the game slows down for a frame instead of skipping what the player should see.
constexpr double kLongestGameStep = 0.1;

}  // namespace

void Time::Advance(double real_seconds, bool game_runs) {
  const double game_seconds = game_runs ? std::min(real_seconds, kLongestGameStep) * scale_ : 0;
  ++frame_;
  real_ += real_seconds;
  game_ += game_seconds;
  real_delta_ = static_cast<float>(real_seconds);
  delta_ = static_cast<float>(game_seconds);
}

}  // namespace glamlet
