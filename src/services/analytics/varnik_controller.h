// The analytics core. Every event and user property passes through it; it adds the usage counters,
// and itself reports starts, focus changes and a heartbeat. Before Init, reports go nowhere.
#pragma once

#include <string>

#include "engine/core/json.h"

namespace glamlet {

class VarnikController {
 public:
  static void Init();
  static void OnFocus(bool isFocus);

  // `dic` is an object, whose order is kept.
  static void OnNewEvent(const std::string& eventName, Json dic);
  static void OnNewEvent(const std::string& eventName, const std::string& key, const Json& value);
  static void FlushCurrentUserInfo(const std::string& key, const Json& value);
  static void SetProperty(const std::string& key, const std::string& value);
  static std::string GetDeviceId();

 private:
  static void CountOnlineSecond();
  static void SendRunTime();
  static void ReportLaunch();
};

}  // namespace glamlet
