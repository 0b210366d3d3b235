// The advert that the desktop shows. It counts down three seconds, after which a rewarded one has
// earned its reward.
#pragma once

#include "platform/desktop/cover.h"

namespace glamlet {

// How adverts end. Players get kManual; the rest are for scripts and tests.
enum class AdvertEnding {
  kManual,  // When the close button is tapped.
  kReward,  // By itself after a moment, as if watched to the end.
  kSkip,    // By itself after a moment, as if closed early.
  kNone,    // No advert is ready.
  kFail,    // One is ready, but fails to show.
};

class HouseAdvert : public Cover {
 public:
  static constexpr const char* kTemplate = "HouseAdvert";

  // `on_reward` is empty for an advert that has no reward.
  HouseAdvert(AdvertEnding ending, Action on_reward, Action on_closed);

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnClosed() override { on_closed_(); }

  Routine EndByItself();
  void ShowCountdown();
  void FinishCountdown();

  AdvertEnding ending_;
  Action on_reward_;
  Action on_closed_;
  float seconds_left_;
};

}  // namespace glamlet
