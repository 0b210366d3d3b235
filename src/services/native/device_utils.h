// Facts about the device, and the signed upload that sends them along with a player's feedback.
#pragma once

#include <string>

#include "engine/core/json.h"
#include "services/config/network_controller.h"
#include "services/native/native_controller.h"

namespace glamlet {

class DeviceUtils {
 public:
  // Returns at once. `toggleType` is the kind: 1 improve, 2 complain, 3 other, 4 bug.
  static void UploadDeviceInfo(int toggleType, const std::string& emailText,
                               const std::string& dialogText,
                               NetworkCompleteCallback completeCallback);

  static Json GetDeviceData();
  // In gigabytes, rounded up.
  static int GetDeviceMemory();
  static bool GetIsNetworkConnected();

  static int GetDeviceType() { return 2; }
  static std::string GetProjectChannelSource() { return "Google"; }
  static std::string GetDeviceId() { return NativeController::GetDeviceId(); }
  static std::string GetDeviceManu() { return NativeController::GetDeviceManu(); }
  static std::string GetDeviceBoard() { return NativeController::GetDeviceBoard(); }
  static std::string GetDeviceBrand() { return NativeController::GetDeviceBrand(); }
  static std::string GetDeviceModel() { return NativeController::GetDeviceModel(); }
  static std::string GetCountry() { return NativeController::GetCountry(); }
  static std::string GetProvider() { return NativeController::GetProvider(); }
  static std::string GetNetwork() { return NativeController::GetNetwork(); }
  static std::string GetSystemLanguage() { return NativeController::GetLanguage(); }
  static bool GetIsTablet() { return NativeController::GetIsTablet(); }
};

}  // namespace glamlet
