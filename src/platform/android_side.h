// The app layer around the game: its bridge class `AndroidCallBridge` and its `GameActivity`.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/signal.h"

namespace glamlet {

class AndroidSide {
 public:
  static constexpr const char* kNotReachable = "notReachable";
  // The message that tells the game that adverts may start now.
  static constexpr const char* kInitAdsMessage = "InitAdsMethod";

  virtual ~AndroidSide() = default;

  virtual std::string GetDeviceManu() = 0;
  virtual std::string GetDeviceBoard() = 0;
  virtual std::string GetPhoneBrand() = 0;
  virtual std::string GetPhoneModel() = 0;
  virtual std::string GetBuildVersion() = 0;
  virtual int GetAndroidVersion() = 0;
  virtual bool IsTablet() = 0;
  virtual std::string GetCountry() = 0;
  virtual std::string GetProvider() = 0;
  virtual std::string GetLanguage() = 0;
  // kNotReachable while the device is offline.
  virtual std::string GetNetwork() = 0;

  virtual bool CanInitAds() = 0;
  virtual void IsPlayingRewardAdOrInsertAd(bool playing) = 0;

  virtual void DoVibrator(int milliseconds) = 0;
  virtual void RequestPermission(const std::string& permission) = 0;
  virtual void ShareImage(const std::filesystem::path& file, const std::string& title,
                          const std::string& url) = 0;

  // Calls into the game, by method name, on the main thread.
  Signal<std::string_view>& messages() { return messages_; }

 private:
  Signal<std::string_view> messages_;
};

}  // namespace glamlet
