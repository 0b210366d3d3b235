#include "services/analytics/varnik_android_platform.h"

#include "engine/core/log.h"
#include "services/analytics/varnik_android_sdk.h"

namespace glamlet {
namespace {

constexpr const char* kTag = "[----打点测试----]";

}  // namespace

std::string VarnikAndroidPlatform::GetOnlineParamsByKey(const std::string& key) {
  Log::Info("{} GetOnlineParamsByKey：key=[{}] ", kTag, key);
  return VarnikAndroidSDK::GetOnlineParamsByKey(key);
}

void VarnikAndroidPlatform::OnNewEvent(const std::string& eventId,
                                       const std::string& jsonProperties) {
  Log::Info("{}  事件名：eventId=[{}]      属性=[{}]", kTag, eventId, jsonProperties);
  VarnikAndroidSDK::OnNewEvent(eventId, jsonProperties);
}

void VarnikAndroidPlatform::SetUserProperty(const std::string& key, const std::string& value) {
  Log::Info("{}  SetUserProperty:key=[{}] value=[{}]", kTag, key, value);
  VarnikAndroidSDK::SetUserProperty(key, value);
}

void VarnikAndroidPlatform::FlushCurrentUserInfo(const std::string& json) {
  Log::Info("{}  FlushCurrentUserInfo:json=[{}]", kTag, json);
  VarnikAndroidSDK::FlushCurrentUserInfo(json);
}

std::string VarnikAndroidPlatform::GetDeviceId() { return VarnikAndroidSDK::GetDeviceId(); }

}  // namespace glamlet
