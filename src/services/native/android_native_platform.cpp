/*
 * Passes each request on to the Android side through Platform::android(), with two detours: the
 * device id comes from VarnikController, and the review goes through AppReview. Nothing is cached
 * here, so each call asks again.
 */
#include "services/native/android_native_platform.h"

#include <array>

#include "platform/android_side.h"
#include "platform/platform.h"
#include "services/analytics/varnik_controller.h"
#include "services/native/app_review.h"

namespace glamlet {

void AndroidNativePlatform::PlayVibrate(VibrateType type) {
  constexpr std::array kMilliseconds{30, 100, 500};
  const auto index = static_cast<size_t>(type);
  // The enum's value is the index, so Short gives 30, Medium 100 and Long 500. A value outside the
  // table gives 0 instead of a read past its end; a negative one is caught too, as the cast to
  // size_t makes it huge.
  Platform::android().DoVibrator(index < kMilliseconds.size() ? kMilliseconds[index] : 0);
}

void AndroidNativePlatform::SetIsPlayingRewardAdOrInsertAd(bool isPlay) {
  Platform::android().IsPlayingRewardAdOrInsertAd(isPlay);
}

// Must go to the Android routine directly. AppReview::OpenReview would lead back through
// NativeController to this method, without end.
void AndroidNativePlatform::OpenReview() { AppReview::OpenAndroidReview(); }
bool AndroidNativePlatform::CanInitAds() { return Platform::android().CanInitAds(); }

std::string AndroidNativePlatform::DeviceId() { return VarnikController::GetDeviceId(); }
std::string AndroidNativePlatform::DeviceManu() { return Platform::android().GetDeviceManu(); }
std::string AndroidNativePlatform::DeviceBoard() { return Platform::android().GetDeviceBoard(); }
std::string AndroidNativePlatform::DeviceBrand() { return Platform::android().GetPhoneBrand(); }
std::string AndroidNativePlatform::DeviceModel() { return Platform::android().GetPhoneModel(); }
bool AndroidNativePlatform::IsTablet() { return Platform::android().IsTablet(); }
std::string AndroidNativePlatform::Network() { return Platform::android().GetNetwork(); }
std::string AndroidNativePlatform::Country() { return Platform::android().GetCountry(); }
std::string AndroidNativePlatform::Provider() { return Platform::android().GetProvider(); }
std::string AndroidNativePlatform::GetLanguage() { return Platform::android().GetLanguage(); }

std::string AndroidNativePlatform::DeviceSystemVersion() {
  return Platform::android().GetBuildVersion();
}

}  // namespace glamlet
