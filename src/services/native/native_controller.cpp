/*
 * Owns the one platform object behind NativeController, made on first use, and applies the
 * player's vibration setting before passing a vibration on.
 */
#include "services/native/native_controller.h"

#include "engine/storage/preferences.h"
#include "services/native/android_native_platform.h"

namespace glamlet {

NativePlatformBase& NativeController::NativePlatform() {
  static AndroidNativePlatform platform;
  return platform;
}

void NativeController::PlayVibrate(VibrateType type) {
  // With nothing saved the default of 1 applies, so vibration starts out on. Any value other than
  // 1 silences it.
  if (Preferences::Get("VibratorEnable", 1) == 1) NativePlatform().PlayVibrate(type);
}

}  // namespace glamlet
