/*
 * Passes load, show and readiness calls to the mediation SDK and turns its notices back into the
 * callbacks that the base class stores. Rewarded adverts and interstitials follow one path: Init
 * sets a listener and loads, Play stores the callback and shows, and a closing or failure notice
 * runs that callback. InitAdId has to come before the other Init methods, because they load by the
 * ids it stores. Banners have no callback; a timer destroys and reloads them instead.
 */
#include "services/ads/ads_tp_platform.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/threads.h"
#include "foundation/framework/event_center.h"
#include "foundation/framework/timer.h"
#include "platform/ad_mediation.h"
#include "platform/platform.h"
#include "platform/revenue_bridge.h"
#include "services/sdk/sdk_events.h"
#include "services/sdk/sdk_id.h"

namespace glamlet {
namespace {

using enum AdNotice::Kind;

constexpr AdLoadOptions kLoadOptions{.simple_listener = true};
constexpr BannerOptions kBannerOptions{kLoadOptions, 320, 50, BannerOptions::Position::kTopCentre};
constexpr float kBannerLifeSeconds = 30;
constexpr float kBannerPauseSeconds = 3;

// A listener that any thread may call, and that runs `handler` on the main thread.
template <class Argument>
auto OnMainThread(AdsTpPlatform* platform, void (AdsTpPlatform::*handler)(const Argument&)) {
  // The handler runs after this listener has returned, so bind_front keeps its own copy of the
  // argument; the SDK's object could be gone by then.
  return [bound = Bind(platform, handler)](const Argument& argument) {
    MainThread::Post(std::bind_front(bound, argument));
  };
}

// Goes out after every load that succeeds, so its listeners must expect the same kind more than
// once. Banner renewals alone repeat it.
void AnnounceLoaded(SDKInitSuccessType kind) {
  LumoSDK::EventCenter::Broadcast(SDKInitType::InitSuccess, kind);
}

void LogLoaded(std::string_view text, const AdNotice& notice) {
  AdsPlatformBase::DebugLog(fmt::format("{}:{}", text, notice.unit));
}

void LogFailure(std::string_view text, const AdNotice& notice) {
  Log::Warning("{}，adunit:{}，error: {}", text, notice.unit, notice.error);
}

}  // namespace

void AdsTpPlatform::InitAdId(std::string reward, std::string insert, std::string banner,
                             std::string splash) {
  AdsPlatformBase::InitAdId(std::move(reward), std::move(insert), std::move(banner),
                            std::move(splash));
  Platform::revenue_bridge().Start(SDKID::BridgeAppId, SDKID::BridgeAppKey);
  // This listener isn't tied to a format, which is why GetAdType has to work out the format from
  // the unit id.
  Platform::mediation().SetImpressionListener(
      OnMainThread(this, &AdsTpPlatform::OnGlobalAdImpression));
}

void AdsTpPlatform::InitRewardAd() {
  // Set before the load starts, or an early notice could find no listener.
  Platform::mediation().SetListener(AdFormat::kRewarded,
                                    OnMainThread(this, &AdsTpPlatform::OnRewardNotice));
  Platform::mediation().Load(AdFormat::kRewarded, rewardId, kLoadOptions);
}

bool AdsTpPlatform::IsRewardAdReady() {
  return Platform::mediation().IsReady(AdFormat::kRewarded, rewardId);
}

void AdsTpPlatform::PlayRewardAd(RewardCall callBack, std::string sceneId) {
  // Stored before Show, so that the notices which follow find the callback. There is room for one
  // only: a second call before the advert ends replaces it, and the first caller hears nothing.
  AdsPlatformBase::PlayRewardAd(std::move(callBack), std::move(sceneId));
  Platform::mediation().Show(AdFormat::kRewarded, rewardId, "");
}

void AdsTpPlatform::OnRewardNotice(const AdNotice& notice) {
  switch (notice.kind) {
    case kLoaded:
      AnnounceLoaded(SDKInitSuccessType::RewardInitSuccess);
      return LogLoaded("视频广告加载成功", notice);
    case kLoadFailed:
      return LogFailure("视频广告加载失败", notice);
    case kImpression:
      return DebugLog("视频广告开始展示");
    case kShowFailed:
      LogFailure("视频广告播放失败", notice);
      // A failed advert pays nothing, but its caller still gets an answer: EndRewardAd hands on
      // false.
      haveReward = false;
      return EndRewardAd();
    case kClicked:
      return DebugLog("视频广告被点击");
    case kReward:
      // Only noted here. The caller learns of it from EndRewardAd, so this notice has to arrive
      // before kClosed.
      haveReward = true;
      return DebugLog("视频广告播放完成获取奖励");
    case kClosed:
      if (!haveReward) DebugLog("视频广告手动关闭");
      return EndRewardAd();
  }
}

void AdsTpPlatform::EndRewardAd() {
  videoSceneId.clear();
  // The exchange empties videoCall before the callback runs. A second closing notice then does
  // nothing, and a callback that requests another advert can store a new one without it being
  // wiped here.
  if (videoCall) std::exchange(videoCall, {})(haveReward);
}

void AdsTpPlatform::InitInsertAd() {
  DebugLog("初始化插屏");
  Platform::mediation().SetListener(AdFormat::kInterstitial,
                                    OnMainThread(this, &AdsTpPlatform::OnInsertNotice));
  Platform::mediation().Load(AdFormat::kInterstitial, insertId, kLoadOptions);
}

bool AdsTpPlatform::IsInsertAdReady() {
  return Platform::mediation().IsReady(AdFormat::kInterstitial, insertId);
}

void AdsTpPlatform::PlayInsertAd(InsertCall callBack, std::string sceneId) {
  AdsPlatformBase::PlayInsertAd(std::move(callBack), std::move(sceneId));
  Platform::mediation().Show(AdFormat::kInterstitial, insertId, "");
}

void AdsTpPlatform::OnInsertNotice(const AdNotice& notice) {
  switch (notice.kind) {
    case kLoaded:
      AnnounceLoaded(SDKInitSuccessType::InsertInitSuccess);
      return LogLoaded("插屏广告加载成功", notice);
    case kLoadFailed:
      return LogFailure("插屏广告加载失败", notice);
    case kImpression:
      return DebugLog("插屏广告开始展示");
    case kShowFailed:
      LogFailure("插屏广告播放失败", notice);
      return EndInsertAd(/*shown=*/false);
    case kClicked:
      return DebugLog("插屏广告被点击");
    case kReward:
      return;
    case kClosed:
      EndInsertAd(/*shown=*/true);
      return DebugLog("插屏广告关闭");
  }
}

void AdsTpPlatform::EndInsertAd(bool shown) {
  insertSceneId.clear();
  if (insertCall) std::exchange(insertCall, {})(shown);
}

void AdsTpPlatform::InitBanner() {
  Platform::mediation().SetListener(AdFormat::kBanner,
                                    OnMainThread(this, &AdsTpPlatform::OnBannerNotice));
  LoadBanner();
  // With 30 and 3 seconds, a banner loaded at 0 is destroyed at 30, loaded again at 33 and
  // destroyed at 60. The pause must stay shorter than the life, or a destroy would come before the
  // load it is meant to follow.
  LumoSDK::SDKTimer::SetInterval(kBannerLifeSeconds, this, &AdsTpPlatform::RenewBanner);
}

bool AdsTpPlatform::IsBannerReady() {
  return Platform::mediation().IsReady(AdFormat::kBanner, bannerId);
}

void AdsTpPlatform::ShowBanner() { Platform::mediation().DisplayBanner(bannerId); }

void AdsTpPlatform::HideBanner() { Platform::mediation().HideBanner(bannerId); }

void AdsTpPlatform::LoadBanner() { Platform::mediation().LoadBanner(bannerId, "", kBannerOptions); }

void AdsTpPlatform::RenewBanner() {
  Platform::mediation().DestroyBanner(bannerId);
  LumoSDK::SDKTimer::SetTimeout(kBannerPauseSeconds, this, &AdsTpPlatform::LoadBanner);
}

void AdsTpPlatform::OnBannerNotice(const AdNotice& notice) {
  switch (notice.kind) {
    case kLoaded:
      AnnounceLoaded(SDKInitSuccessType::BannerInitSuccess);
      LogLoaded("Banner加载成功", notice);
      // Runs after each load, renewals included, so the effect of ShowBanner lasts only until the
      // next load is reported.
      return HideBanner();
    case kLoadFailed:
      return LogFailure("Banner加载失败", notice);
    case kImpression:
      return DebugLog("Banner展示成功");
    case kShowFailed:
      return LogFailure("Banner展示失败", notice);
    case kClicked:
      return DebugLog("Banner点击");
    case kReward:
      return;
    case kClosed:
      return DebugLog("Banner关闭");
  }
}

}  // namespace glamlet
