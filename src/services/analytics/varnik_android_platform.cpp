/*
 * Runs a report through the parent's logging and then through VarnikAndroidSDK, with the same
 * arguments for both. GetDeviceId skips the first step, as the parent has no logging version of
 * it.
 */
#include "services/analytics/varnik_android_platform.h"

#include "services/analytics/varnik_android_sdk.h"

namespace glamlet {

std::string VarnikAndroidPlatform::GetOnlineParamsByKey(const std::string& key) {
  // Called for its log line alone: the empty text it returns is dropped, and the plug-in's answer
  // is given.
  VarnikEditorPlatform::GetOnlineParamsByKey(key);
  return VarnikAndroidSDK::GetOnlineParamsByKey(key);
}

void VarnikAndroidPlatform::OnNewEvent(const std::string& eventId,
                                       const std::string& jsonProperties) {
  VarnikEditorPlatform::OnNewEvent(eventId, jsonProperties);
  VarnikAndroidSDK::OnNewEvent(eventId, jsonProperties);
}

void VarnikAndroidPlatform::SetUserProperty(const std::string& key, const std::string& value) {
  VarnikEditorPlatform::SetUserProperty(key, value);
  VarnikAndroidSDK::SetUserProperty(key, value);
}

void VarnikAndroidPlatform::FlushCurrentUserInfo(const std::string& json) {
  VarnikEditorPlatform::FlushCurrentUserInfo(json);
  VarnikAndroidSDK::FlushCurrentUserInfo(json);
}

std::string VarnikAndroidPlatform::GetDeviceId() { return VarnikAndroidSDK::GetDeviceId(); }

}  // namespace glamlet
