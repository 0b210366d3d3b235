// The one door to adverts, for every screen. Main thread only. `source` names the placement in the
// analytics events.
#pragma once

#include <memory>
#include <string>

#include "engine/core/owner.h"

namespace glamlet {

class AdsPlatformBase;

class AdsController {
 public:
  // Starts the mediation SDK's platform, once. Until then no advert is ready.
  static void Init();
  static void InitAds(std::unique_ptr<AdsPlatformBase> adsCommon);
  static AdsPlatformBase& adsInstance();

  // `callBack` runs in a later frame, and only when the reward was earned or adverts are off. Make
  // it with Bind when it points into a panel. A request is ignored while a rewarded advert plays,
  // and for two seconds after one that found no advert.
  static void PlayRewardAd(Action callBack, const std::string& source);
  // Counts and reports the request, but shows nothing.
  static void PlayInsertAd(const std::string& source);
  // Shows an interstitial at once if one is ready. The caller does the pacing.
  static void PlayNullInsertAd(const std::string& source);
  // The banner is kept loaded, but this game does not display it.
  static void ShowBanner() {}

  // True from the request until half a second after the advert has closed.
  static bool GetIsPlayingRewardAdOrInsertAd() { return isPlayingRewardAd || isPlayingInsertAd; }
  static void SetIsPlayingRewardAd(bool playing);
  static void SetIsPlayingInsertAd(bool playing);

  static bool IsRewardAdReady();
  static bool IsInsertAdReady();
  static bool IsBannerReady();
  static bool CheckCanPlayInsertAd() { return false; }
  static bool CanPlayInsertAd() { return false; }
  static int GetBannerPosition() { return 1; }

 private:
  static void OnCloseRewardAd(bool haveReward);
  static void FinishRewardAd(bool haveReward);
  static void OnCloseInsertAd(bool shown);

  static inline bool isInited = false;
  static inline bool isPlayingInsertAd = false;
  static inline bool isPlayingRewardAd = false;
  static inline double lastRequestRewardAdTime = 0;  // Game time.
  static inline Action rewardAdCallback;
  static inline std::string rewardAdSource;
};

}  // namespace glamlet
