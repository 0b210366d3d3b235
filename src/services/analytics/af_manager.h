// Starts the attribution SDK and tells it of milestones: minutes played and adverts watched.
#pragma once

#include <string>

#include "foundation/framework/mono_singleton.h"

namespace glamlet {

class AFManager : public LumoSDK::MonoSingleton<AFManager> {
 public:
  void Init(std::string _devKey, std::string _appID);
  bool CheckKeys() const;
  // Such a device sends no milestones.
  bool IsLowDevice() const;

  std::string devKey;
  std::string appID;
  bool getConversionData = true;
  int deviceMemory = 0;  // Gigabytes.

 private:
  void OnCreate() override;

  void InitAF();
  void CheckAdvice();
  void CheckUploadOnLineTime();
  void CheckUploadAllAdCount();

  void onConversionDataSuccess(const std::string& data);
  void onConversionDataFail(const std::string& error);
  void onAppOpenAttribution(const std::string& data);
  void onAppOpenAttributionFailure(const std::string& error);

  int play_time_task_ = 0;
};

}  // namespace glamlet
