// The calls into the analytics plug-in on the Android side.
#pragma once

#include <string>

namespace glamlet {

class VarnikAndroidSDK {
 public:
  static std::string GetOnlineParamsByKey(const std::string& key);
  static void OnNewEvent(const std::string& eventId, const std::string& json);
  static void SetUserProperty(const std::string& key, const std::string& value);
  static void FlushCurrentUserInfo(const std::string& json);
  static std::string GetDeviceId();
};

}  // namespace glamlet
