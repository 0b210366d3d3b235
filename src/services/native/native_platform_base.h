// What NativeController asks of a device, with the answers of one that cannot tell.
#pragma once

#include <string>

#include "engine/scene/screen.h"

namespace glamlet {

// The values index the table of durations in AndroidNativePlatform::PlayVibrate. A new kind needs
// an entry there, or it is played with a duration of 0.
enum class VibrateType { Short = 0, Medium = 1, Long = 2 };

// A platform has to supply the id, the model and the network, which have no sensible default; the
// rest may be left alone.
class NativePlatformBase {
 public:
  virtual ~NativePlatformBase() = default;

  virtual void PlayVibrate(VibrateType /*type*/) {}
  virtual int GetAuthorizationState() { return 1; }
  virtual void SetIsPlayingRewardAdOrInsertAd(bool /*isPlay*/) {}
  virtual void OpenReview() {}
  virtual std::string DeviceId() = 0;
  virtual std::string DeviceManu() { return ""; }
  virtual std::string DeviceBoard() { return ""; }
  virtual std::string DeviceBrand() { return ""; }
  virtual std::string DeviceModel() = 0;
  virtual std::string DeviceSystemVersion() { return ""; }
  // Judged by the screen's shape unless the platform knows better.
  virtual bool IsTablet() { return Screen::IsTabletShaped(); }
  virtual std::string Network() = 0;
  virtual std::string Country() { return "China"; }
  virtual std::string Provider() { return ""; }
  virtual std::string GetLanguage() { return "en"; }
  virtual bool CanInitAds() { return true; }
};

}  // namespace glamlet
