// The plug-in that receives the game's own analytics events and user properties, as JSON.
#pragma once

#include <string>

namespace glamlet {

class VarnikSDKPlug {
 public:
  virtual ~VarnikSDKPlug() = default;

  virtual std::string getOnlineParamByKey(const std::string& key) = 0;
  virtual void onNewEvent(const std::string& event_id, const std::string& json) = 0;
  virtual void setUserProperty(const std::string& key, const std::string& value) = 0;
  virtual void flushCurrentUserInfo(const std::string& json) = 0;
  virtual std::string getDeviceId() = 0;
};

}  // namespace glamlet
