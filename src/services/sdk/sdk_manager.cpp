/*
 * Starts the services one after another in a fixed order, each step logging its name first so that
 * the log shows how far the start-up came. The tables and the ids are loaded before any service
 * starts, since the id strings are empty until then. Attribution and the online config become
 * components on new children of the scene root.
 */
#include "services/sdk/sdk_manager.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "foundation/tables/global_excel_data.h"
#include "platform/analytics_sdk.h"
#include "platform/crash_reporter.h"
#include "platform/platform.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/af_manager.h"
#include "services/analytics/varnik_controller.h"
#include "services/config/on_line_config.h"
#include "services/native/native_controller.h"
#include "services/sdk/sdk_id.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {

void SDKManager::InitSDK() {
  Log::Info("初始化配置表");
  GlobalExcelData::LoadConfigDataTable();
  InitSDKID();
  InitCrashReporter();
  InitVarnik();
  InitAttribution();
  InitAnalyticsSdk();
  InitAdsSdk();
  InitOnLineConfig();
}

void SDKManager::InitSDKID() {
  Log::Info("初始化SDKID");
  SDKID::InitIDs();
}

void SDKManager::InitCrashReporter() {
  Log::Info("初始化崩溃上报");
  Platform::crash_reporter().SetDebugMode(false);
  Platform::crash_reporter().EnableExceptionHandler();
}

void SDKManager::InitVarnik() {
  Log::Info("初始化Varnik");
  VarnikController::Init();
}

void SDKManager::InitAttribution() {
  Log::Info("初始化归因");
  Scene::Root().AddChild("AFManager")->Add<AFManager>();
}

void SDKManager::InitAnalyticsSdk() {
  Log::Info("初始化数据分析");
  Platform::analytics().SetCollectionEnabled(true);
}

void SDKManager::InitAdsSdk() {
  Log::Info("初始化广告");
  // A refusal is not remembered or retried here, so adverts start only when InitAdsSdk is called
  // again.
  if (NativeController::CanInitAds()) AdsController::Init();
}

void SDKManager::InitOnLineConfig() {
  Log::Info("初始化OnLineConfig");
  // PlayerData gets its reference in the last step, so the earlier ones cannot count on it.
  PlayerData::_OnLineConfig = Scene::Root().AddChild("OnLineConfig")->Add<OnLineConfig>();
}

}  // namespace glamlet
