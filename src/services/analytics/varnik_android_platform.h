// Logs each report and hands it to VarnikAndroidSDK.
#pragma once

#include "services/analytics/varnik_platform_base.h"

namespace glamlet {

class VarnikAndroidPlatform : public VarnikPlatformBase {
 public:
  std::string GetOnlineParamsByKey(const std::string& key) override;
  void OnNewEvent(const std::string& eventId, const std::string& jsonProperties) override;
  void SetUserProperty(const std::string& key, const std::string& value) override;
  void FlushCurrentUserInfo(const std::string& json) override;
  std::string GetDeviceId() override;
};

}  // namespace glamlet
