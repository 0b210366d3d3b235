// What AdsController asks of an advert SDK. This base, which serves until adverts may start, never
// has an advert ready. All of it runs on the main thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/owner.h"

namespace glamlet {

class AdsPlatformBase : public Owner {
 public:
  using RewardCall = std::function<void(bool haveReward)>;
  using InsertCall = std::function<void(bool shown)>;

  virtual void InitAdId(std::string reward, std::string insert, std::string banner,
                        std::string splash);

  virtual void InitRewardAd() {}
  virtual bool IsRewardAdReady() { return false; }
  // `callBack` runs when the advert has closed.
  virtual void PlayRewardAd(RewardCall callBack, std::string sceneId);

  virtual void InitInsertAd() {}
  virtual bool IsInsertAdReady() { return false; }
  // `callBack` runs when the advert has closed, or has failed to show.
  virtual void PlayInsertAd(InsertCall callBack, std::string sceneId);

  virtual void InitBanner() {}
  virtual bool IsBannerReady() { return false; }
  virtual void ShowBanner() {}
  virtual void HideBanner() {}

  static std::string ColorLog(std::string_view str);
  static void DebugLog(std::string_view message);

 protected:
  std::string rewardId, insertId, bannerId, spId;

  // The rewarded advert on screen.
  RewardCall videoCall;
  std::string videoSceneId;
  bool haveReward = false;

  // The interstitial on screen.
  InsertCall insertCall;
  std::string insertSceneId;
};

}  // namespace glamlet
