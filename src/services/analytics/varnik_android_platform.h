// Hands each report, once it is logged, to VarnikAndroidSDK.
#pragma once

#include "services/analytics/varnik_editor_platform.h"

namespace glamlet {

class VarnikAndroidPlatform : public VarnikEditorPlatform {
 public:
  std::string GetOnlineParamsByKey(const std::string& key) override;
  void OnNewEvent(const std::string& eventId, const std::string& jsonProperties) override;
  void SetUserProperty(const std::string& key, const std::string& value) override;
  void FlushCurrentUserInfo(const std::string& json) override;
  std::string GetDeviceId() override;
};

}  // namespace glamlet
