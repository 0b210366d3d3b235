// The analytics events of the services layer itself, and the user properties.
#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"

namespace glamlet {

// The steps of the two advert funnels.
enum class RewardAdEventType {
  展示按钮,  // The button is shown.
  点击按钮,  // It is tapped.
  无广告,    // No advert is ready.
  播放广告,  // One plays.
  成功领奖,  // The reward is granted.
  关闭广告,  // It has closed, with or without the reward.
};

enum class InsertAdEventType {
  检查插屏是否可播,  // A paced one is asked for.
  需要播放插屏,      // An unpaced one is asked for.
  无广告,            // None is ready.
  播放广告,          // One plays.
};

class AnalyticsController {
 public:
  // The level counter of the mode that the player is in.
  static int GetCurrentLevel();

  static void UploadRewardAdEvent(RewardAdEventType type, const std::string& source);
  static void UploadInsertAdEvent(InsertAdEventType type, const std::string& source);
  static void UploadLoadingStartEvent(int currentVersionLaunchCount, bool isInstalledFirstLaunch,
                                      bool isTodayFirstLaunch);
  static void UploadLoadingOverEvent(float loadingTime);
  static void UploadStartLevelEvent(bool isReset);

  // `args` alternates keys and values; an odd number of them is logged and dropped.
  static void Event(const std::string& eventID, const std::vector<Json>& args);
  static void Event(const std::string& eventID, const Json& dic);
  static void Event(const std::string& eventID, const std::string& propertyKey,
                    const std::string& propertyValue);

  static void SetABTest1GroupProperty(const std::string& group);
  static void SetABTest2GroupProperty(const std::string& group);
  static void SetAfSourceProperty(const std::string& source);
  static void SetDeviceMemorySizeProperty(int gigabytes);
  static void SetDeviceIsPadProperty(int value);
  static void SetTotalGameTimeProperty(int seconds);
  static void SetCurrentLevelProperty(int level);
};

}  // namespace glamlet
