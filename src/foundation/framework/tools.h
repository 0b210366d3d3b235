// Small helpers that many screens share.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "foundation/framework/single_ton.h"

namespace glamlet::Lumo {

class Tools : public LumoSDK::SingleTon<Tools> {
 public:
  // Runs `repeatAction` at the end of each of `repeatCount` intervals of game time, at least one,
  // and with `isTrigger` also at once; then runs `endAction`. Either may be empty. It all ends with
  // `owner`. For a plain delay, Delay says the same more briefly.
  Tween RepeatInterval(const Owner* owner, bool isTrigger, int repeatCount, float intervalTime,
                       Action repeatAction, Action endAction);

  // The material for a control that cannot be used yet.
  MaterialPtr GetUIGray();

  void OpenURL(const std::string& url);
  // Opens this game's page. The id is for stores that need one, and ours does not.
  void OpenAppStore(const std::string& appStoreAppID = {});
  // Asks for a rating, and notes that the player has been asked.
  void openPraise();
  void CopyString(const std::string& str);

  // What the phone does for the game.
  void ShareSprite(const std::filesystem::path& filePath, const std::string& title,
                   const std::string& shareURL);
  void ScanFile(const std::vector<std::filesystem::path>& path);
  // Asks only on a system that is new enough to need it.
  void RequestAndroidPermission(const std::string& permission, int minAndroidLevel);
  int GetAndroidSDKVersion();

  // Where a layout would give way to a notch or a banner. The game has to do so for neither.
  static bool CheckIphone() { return false; }
  static void BannerAdaptation(Ref<Object> /*rect*/, float /*pos*/) {}
  template <class Position>
  static Position GetAniEndPos(Position endPos, float /*value*/) {
    return endPos;
  }

  // What other stores ask for: a real-name check and consent to tracking.
  void OpenRealNamePanel() {}
  bool checkIDFA() { return false; }
  void Log(const auto&... /*args*/) {}

  float StringToFloat(float defaultValue, const std::string& stringValue);
  // A text file that is shipped with the game; empty when it cannot be read.
  std::string GetTextForStreamingAssets(const std::string& path);
  // Whole seconds since 1970-01-01 08:00.
  std::string GetUTCTime();

 private:
  MaterialPtr grayMaterial;
};

}  // namespace glamlet::Lumo
