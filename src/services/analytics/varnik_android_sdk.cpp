/*
 * Passes calls to the plug-in behind Platform::varnik(), after an "AndroidCall_" log line for all
 * but GetDeviceId. VarnikAndroidPlatform has logged the same report just before, so it shows up
 * twice in the log.
 */
#include "services/analytics/varnik_android_sdk.h"

#include "engine/core/log.h"
#include "platform/platform.h"
#include "platform/varnik_sdk_plug.h"

namespace glamlet {

std::string VarnikAndroidSDK::GetOnlineParamsByKey(const std::string& key) {
  // Leaves out the key, which the line of VarnikEditorPlatform has.
  Log::Info("AndroidCall_GetOnlineParamsByKey");
  return Platform::varnik().getOnlineParamByKey(key);
}

void VarnikAndroidSDK::OnNewEvent(const std::string& eventId, const std::string& json) {
  Log::Info("AndroidCall_OnNewEvent(eventId:{},jsonProperties:{})", eventId, json);
  Platform::varnik().onNewEvent(eventId, json);
}

void VarnikAndroidSDK::SetUserProperty(const std::string& key, const std::string& value) {
  Log::Info("AndroidCall_SetUserProperty(key:{},value:{})", key, value);
  Platform::varnik().setUserProperty(key, value);
}

void VarnikAndroidSDK::FlushCurrentUserInfo(const std::string& json) {
  Log::Info("AndroidCall_FlushCurrentUserInfo(jsonProperties:{})", json);
  Platform::varnik().flushCurrentUserInfo(json);
}

std::string VarnikAndroidSDK::GetDeviceId() { return Platform::varnik().getDeviceId(); }

}  // namespace glamlet
