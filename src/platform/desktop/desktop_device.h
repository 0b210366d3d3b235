// The phone's part on the desktop. It tells nothing about the machine but its language, and notes
// in the journal what only a phone could do.
#pragma once

#include "platform/android_side.h"
#include "platform/media_scanner.h"

namespace glamlet {

class Journal;

class DesktopDevice : public AndroidSide, public MediaScanner {
 public:
  explicit DesktopDevice(Journal& journal) : journal_(journal) {}

  void SetNetworkReachable(bool reachable) { reachable_ = reachable; }
  // Adverts are allowed unless this says otherwise. Allowing them calls into the game.
  void SetAdsAllowed(bool allowed);
  bool advert_playing() const { return advert_playing_; }

  std::string GetDeviceManu() override { return kName; }
  std::string GetDeviceBoard() override { return kName; }
  std::string GetPhoneBrand() override { return kName; }
  std::string GetPhoneModel() override { return kName; }
  std::string GetBuildVersion() override;
  int GetAndroidVersion() override;
  bool IsTablet() override;
  std::string GetCountry() override { return kUnknownCountry; }
  std::string GetProvider() override { return ""; }
  std::string GetLanguage() override;
  std::string GetNetwork() override { return reachable_ ? "reachable" : kNotReachable; }

  bool CanInitAds() override { return ads_allowed_; }
  void IsPlayingRewardAdOrInsertAd(bool playing) override { advert_playing_ = playing; }

  void DoVibrator(int milliseconds) override;
  void RequestPermission(const std::string& permission) override;
  void ShareImage(const std::filesystem::path& file, const std::string& title,
                  const std::string& url) override;
  void ScanFiles(const std::vector<std::filesystem::path>& files) override;

 private:
  static constexpr const char* kName = "Desktop";
  static constexpr const char* kUnknownCountry = "ZZ";

  Journal& journal_;
  bool reachable_ = true;
  bool ads_allowed_ = true;
  bool advert_playing_ = false;
};

}  // namespace glamlet
