// Where VarnikController sends its reports. This base sends them nowhere.
#pragma once

#include <string>

namespace glamlet {

class VarnikPlatformBase {
 public:
  virtual ~VarnikPlatformBase() = default;

  virtual std::string GetOnlineParamsByKey(const std::string& /*key*/) { return ""; }
  virtual void OnNewEvent(const std::string& /*eventId*/, const std::string& /*jsonProperties*/) {}
  virtual void SetUserProperty(const std::string& /*key*/, const std::string& /*value*/) {}
  virtual void FlushCurrentUserInfo(const std::string& /*json*/) {}
  virtual std::string GetDeviceId() { return ""; }
};

}  // namespace glamlet
