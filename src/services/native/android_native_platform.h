// Answers NativeController by asking the Android side.
#pragma once

#include "services/native/native_platform_base.h"

namespace glamlet {

// Keeps no state of its own, so the one instance in NativeController can serve all callers.
// GetAuthorizationState is the only answer left to the base class, which makes it 1 on Android.
class AndroidNativePlatform : public NativePlatformBase {
 public:
  void PlayVibrate(VibrateType type) override;
  void SetIsPlayingRewardAdOrInsertAd(bool isPlay) override;
  void OpenReview() override;
  std::string DeviceId() override;
  std::string DeviceManu() override;
  std::string DeviceBoard() override;
  std::string DeviceBrand() override;
  std::string DeviceModel() override;
  std::string DeviceSystemVersion() override;
  bool IsTablet() override;
  std::string Network() override;
  std::string Country() override;
  std::string Provider() override;
  std::string GetLanguage() override;
  bool CanInitAds() override;
};

}  // namespace glamlet
