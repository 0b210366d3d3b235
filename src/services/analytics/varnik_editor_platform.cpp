/*
 * Writes reports to the log under one shared tag, by which they can be found there.
 * VarnikAndroidPlatform calls these versions before it sends anything.
 */
#include "services/analytics/varnik_editor_platform.h"

#include "engine/core/log.h"

namespace glamlet {
namespace {

constexpr const char* kTag = "[----打点测试----]";

}  // namespace

std::string VarnikEditorPlatform::GetOnlineParamsByKey(const std::string& key) {
  Log::Info("{} GetOnlineParamsByKey：key=[{}] ", kTag, key);
  // No source of settings stands behind this class, so every key gets the same empty answer as in
  // the base.
  return "";
}

void VarnikEditorPlatform::OnNewEvent(const std::string& eventId,
                                      const std::string& jsonProperties) {
  Log::Info("{}  事件名：eventId=[{}]      属性=[{}]", kTag, eventId, jsonProperties);
}

void VarnikEditorPlatform::SetUserProperty(const std::string& key, const std::string& value) {
  Log::Info("{}  SetUserProperty:key=[{}] value=[{}]", kTag, key, value);
}

void VarnikEditorPlatform::FlushCurrentUserInfo(const std::string& json) {
  Log::Info("{}  FlushCurrentUserInfo:json=[{}]", kTag, json);
}

}  // namespace glamlet
