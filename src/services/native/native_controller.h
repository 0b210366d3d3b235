// The services layer's door to the device. Main thread only.
#pragma once

#include <string>

#include "services/native/native_platform_base.h"

namespace glamlet {

// A static front for the one platform object, so callers need not name a platform class. Each call
// is a plain forward except PlayVibrate, which looks at a preference first.
class NativeController {
 public:
  // Gives the same object each time. Calling PlayVibrate on it directly would bypass the
  // preference.
  static NativePlatformBase& NativePlatform();

  // Unless the preference "VibratorEnable" has switched it off.
  static void PlayVibrate(VibrateType type);
  // On Android this returns before any review shows, as it only starts a routine.
  static void OpenReview() { NativePlatform().OpenReview(); }
  static bool CanInitAds() { return NativePlatform().CanInitAds(); }
  static void SetIsPlayingRewardAdOrInsertAd(bool isPlay) {
    NativePlatform().SetIsPlayingRewardAdOrInsertAd(isPlay);
  }

  static std::string GetDeviceId() { return NativePlatform().DeviceId(); }
  static std::string GetDeviceManu() { return NativePlatform().DeviceManu(); }
  static std::string GetDeviceBrand() { return NativePlatform().DeviceBrand(); }
  static std::string GetDeviceBoard() { return NativePlatform().DeviceBoard(); }
  static std::string GetDeviceModel() { return NativePlatform().DeviceModel(); }
  static std::string GetCountry() { return NativePlatform().Country(); }
  static std::string GetProvider() { return NativePlatform().Provider(); }
  static std::string GetLanguage() { return NativePlatform().GetLanguage(); }
  // The network's type as text. DeviceUtils::GetIsNetworkConnected compares it with
  // AndroidSide::kNotReachable to tell whether there is a connection.
  static std::string GetNetwork() { return NativePlatform().Network(); }
  static bool GetIsTablet() { return NativePlatform().IsTablet(); }
  static int GetAuthorizationState() { return NativePlatform().GetAuthorizationState(); }
};

}  // namespace glamlet
