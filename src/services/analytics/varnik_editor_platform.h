// Logs each report, and sends it nowhere.
#pragma once

#include "services/analytics/varnik_platform_base.h"

namespace glamlet {

// Adds logging between VarnikPlatformBase and VarnikAndroidPlatform, whose overrides call these
// first. GetDeviceId is left to the base, which gives an empty text.
class VarnikEditorPlatform : public VarnikPlatformBase {
 public:
  std::string GetOnlineParamsByKey(const std::string& key) override;
  void OnNewEvent(const std::string& eventId, const std::string& jsonProperties) override;
  void SetUserProperty(const std::string& key, const std::string& value) override;
  void FlushCurrentUserInfo(const std::string& json) override;
};

}  // namespace glamlet
