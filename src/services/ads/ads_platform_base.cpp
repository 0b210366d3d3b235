/*
 * Holds what an advert request needs until its end: the unit ids, the callback, the placement and
 * the reward flag. Nothing is shown from here; a derived platform calls these methods first and
 * then starts its SDK.
 */
#include "services/ads/ads_platform_base.h"

#include "engine/core/log.h"

namespace glamlet {

void AdsPlatformBase::InitAdId(std::string reward, std::string insert, std::string banner,
                               std::string splash) {
  rewardId = std::move(reward);
  insertId = std::move(insert);
  bannerId = std::move(banner);
  spId = std::move(splash);
}

void AdsPlatformBase::PlayRewardAd(RewardCall callBack, std::string sceneId) {
  videoCall = std::move(callBack);
  videoSceneId = std::move(sceneId);
  // Reset for each request, or a reward earned earlier would count for this advert.
  haveReward = false;
}

void AdsPlatformBase::PlayInsertAd(InsertCall callBack, std::string sceneId) {
  insertCall = std::move(callBack);
  insertSceneId = std::move(sceneId);
}

std::string AdsPlatformBase::ColorLog(std::string_view str) {
  return fmt::format("<color=#DE900Aff>{}</color>", str);
}

void AdsPlatformBase::DebugLog(std::string_view message) {
  Log::Write(LogLevel::kInfo, ColorLog(message));
}

}  // namespace glamlet
