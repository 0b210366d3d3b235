/*
 * Stands between the game and the advert platform, decides whether an advert may play and reports
 * the steps to analytics. A reward request stores its callback and source. The platform's close
 * notice is posted to the main thread, where FinishRewardAd takes them up and runs the callback
 * only if the reward was earned. Interstitials go the same way without a callback. Both kinds keep
 * a playing flag that outlasts the advert by a moment and is passed on to the native side.
 */
#include "services/ads/ads_controller.h"

#include "engine/core/faults.h"
#include "engine/core/log.h"
#include "engine/core/threads.h"
#include "engine/core/time.h"
#include "foundation/app/game_main.h"
#include "foundation/framework/timer.h"
#include "services/ads/ads_tp_platform.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/sdk_local_data.h"
#include "services/native/native_controller.h"
#include "services/sdk/game_config.h"
#include "services/sdk/sdk_id.h"
#include "wardrobe/dress/dress_tools.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

constexpr double kSecondsBetweenRequests = 2;
// An advert counts as playing for this long after its close, so that a stray tap starts no other.
constexpr float kAfterglowSeconds = 0.5f;

// A plain base object holds the place until InitAds, so that adsInstance() has something to refer
// to from the start.
std::unique_ptr<AdsPlatformBase> current_platform = std::make_unique<AdsPlatformBase>();

bool AdvertsAreOn() { return GameMain::_instance->_isLoadMovie; }

}  // namespace

void AdsController::Init() {
  // The exchange returns the old value, so only the first call sets up the platform.
  if (!std::exchange(isInited, true)) InitAds(std::make_unique<AdsTpPlatform>());
}

void AdsController::InitAds(std::unique_ptr<AdsPlatformBase> adsCommon) {
  // An empty id is logged and the set-up goes on. The fourth id is not part of this check.
  if (SDKID::TpRewardVideoId.empty() || SDKID::TpInsertId.empty() || SDKID::TpBannerId.empty()) {
    Log::Error("请在菜单栏【SDK】中检查各广告的ID");
  }
  current_platform = std::move(adsCommon);
  // The ids go in before the three kinds of advert are set up.
  adsInstance().InitAdId(SDKID::TpRewardVideoId, SDKID::TpInsertId, SDKID::TpBannerId,
                         SDKID::TpSpId);
  adsInstance().InitRewardAd();
  adsInstance().InitInsertAd();
  adsInstance().InitBanner();
}

AdsPlatformBase& AdsController::adsInstance() { return *current_platform; }

void AdsController::PlayRewardAd(Action callBack, const std::string& source) {
  if (isPlayingRewardAd) return;
  // After a request at 10 seconds, one at 11.5 is dropped and one at 12 goes through. A dropped
  // request returns before the callback is stored, so it cannot replace one that is still waiting.
  if (Time::game() - lastRequestRewardAdTime < kSecondsBetweenRequests - Time::kTolerance) return;
  rewardAdCallback = std::move(callBack);
  rewardAdSource = source;
  AnalyticsController::UploadRewardAdEvent(RewardAdEventType::点击按钮, source);
  if (!AdvertsAreOn() || !GameConfig::Instance().haveAd) {
    // With adverts off, the request ends as if one had been watched, so the player still gets her
    // reward.
    OnCloseRewardAd(true);
    return;
  }

  // Stamped before the check for a ready advert, so that quick taps while none is loaded do not
  // pile up toasts.
  lastRequestRewardAdTime = Time::game();
  if (!IsRewardAdReady()) {
    AnalyticsController::UploadRewardAdEvent(RewardAdEventType::无广告, source);
    DressTools::Instance().ShowToastTip(ToastType::Text, "Ad is Loading...");
    return;
  }
  // Set before the platform is called, so that a further request returns at the top while this one
  // plays.
  SetIsPlayingRewardAd(true);
  AnalyticsController::UploadRewardAdEvent(RewardAdEventType::播放广告, source);
  adsInstance().PlayRewardAd(&OnCloseRewardAd, source);
}

void AdsController::OnCloseRewardAd(bool haveReward) {
  // The callback and the shared fields are then touched on the main thread, whichever thread the
  // platform reports from.
  MainThread::Post([haveReward] { FinishRewardAd(haveReward); });
}

void AdsController::FinishRewardAd(bool haveReward) {
  // Taken out first, because the callback may ask for the next advert.
  const Action grant = std::exchange(rewardAdCallback, {});
  // Copied as well, because a new request made by the callback overwrites the field, and the
  // closing event below must name this advert.
  const std::string source = rewardAdSource;
  // Lifts the two-second wait, which leaves only the afterglow between this advert and the next.
  lastRequestRewardAdTime = 0;
  LumoSDK::SDKTimer::SetTimeout(kAfterglowSeconds, NoOwner(), [] { SetIsPlayingRewardAd(false); });
  if (haveReward) {
    AnalyticsController::UploadRewardAdEvent(RewardAdEventType::成功领奖, source);
    // A request may come without a callback, and its reward is counted all the same.
    if (grant) Guarded(grant);
    SDKLocalData::RewardAdShowedCount.Add(1);
  }
  AnalyticsController::UploadRewardAdEvent(RewardAdEventType::关闭广告, source);
}

// Counts and reports the occasion but plays nothing. PlayNullInsertAd is the one that reaches the
// platform.
void AdsController::PlayInsertAd(const std::string& source) {
  if (!AdvertsAreOn()) return;
  ++PlayerData::PlayInsetAdNub;
  AnalyticsController::UploadInsertAdEvent(InsertAdEventType::检查插屏是否可播, source);
}

void AdsController::PlayNullInsertAd(const std::string& source) {
  if (!AdvertsAreOn()) return;
  // Counted before it is known whether an advert is ready, unlike IntsertAdShowedCount, which
  // grows only for those shown.
  ++PlayerData::PlayInsetAdNub;
  AnalyticsController::UploadInsertAdEvent(InsertAdEventType::需要播放插屏, source);
  if (!IsInsertAdReady()) {
    AnalyticsController::UploadInsertAdEvent(InsertAdEventType::无广告, source);
    return;
  }
  SetIsPlayingInsertAd(true);
  AnalyticsController::UploadInsertAdEvent(InsertAdEventType::播放广告, source);
  adsInstance().PlayInsertAd(&OnCloseInsertAd, source);
}

// Only an advert that was seen counts, also towards the attribution milestones.
void AdsController::OnCloseInsertAd(bool shown) {
  MainThread::Post([shown] {
    // The flag is cleared even when nothing was shown, or it would stay set after a failed advert.
    LumoSDK::SDKTimer::SetTimeout(kAfterglowSeconds, NoOwner(),
                                  [] { SetIsPlayingInsertAd(false); });
    if (shown) SDKLocalData::IntsertAdShowedCount.Add(1);
  });
}

void AdsController::SetIsPlayingRewardAd(bool playing) {
  // Written first, because the combined state sent to the native side is read right after it.
  isPlayingRewardAd = playing;
  NativeController::SetIsPlayingRewardAdOrInsertAd(GetIsPlayingRewardAdOrInsertAd());
}

void AdsController::SetIsPlayingInsertAd(bool playing) {
  isPlayingInsertAd = playing;
  NativeController::SetIsPlayingRewardAdOrInsertAd(GetIsPlayingRewardAdOrInsertAd());
}

bool AdsController::IsRewardAdReady() { return adsInstance().IsRewardAdReady(); }
bool AdsController::IsInsertAdReady() { return adsInstance().IsInsertAdReady(); }
bool AdsController::IsBannerReady() { return adsInstance().IsBannerReady(); }

}  // namespace glamlet
