/*
 * Draws and keeps the player's test group, and decides which button presses lead to an
 * interstitial. Init restores the group and the press counts from the save. Some buttons go
 * through CountPress and ask only when their count is full, while others ask at once. Either way
 * the request passes GetIsCompliance, which reads the online configuration anew each time.
 */
#include "wardrobe/player/fitment_ad_data.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/framework/ease_use.h"
#include "foundation/tables/cells.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytics_controller.h"
#include "services/config/on_line_config.h"
#include "wardrobe/dress/dress_assets_path.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

constexpr char kNoGroup[] = "0";

constexpr int kRandomPressesPerAdvert = 4;
constexpr int kResetPressesPerAdvert = 4;
constexpr int kBackPressesPerAdvert = 2;

constexpr char kRandomPlacement[] = "随机按钮插屏";
constexpr char kResetPlacement[] = "重置按钮插屏";
constexpr char kBackPlacement[] = "返回弹窗插屏";
constexpr char kNewThemePlacement[] = "重选主题插屏";

const char* TabPlacement(DressPanelType mode) {
  if (mode == DressPanelType::OneLive) return "直播切换页签暴力插屏";
  if (mode == DressPanelType::Ootd) return "今日穿搭页签暴力插屏";
  return "换装切换页签暴力插屏";
}

// One that has fetched nothing gives the defaults, should the services have failed to start.
const OnLineConfig& Online() {
  // Static, because the function returns a reference to it that must outlive the call.
  static const OnLineConfig unfetched;
  return PlayerData::_OnLineConfig ? *PlayerData::_OnLineConfig : unfetched;
}

// True on every `period`th press.
bool CountPress(int& presses, int period) {
  // With a period of 4, presses one to three return false, and the fourth returns true and starts
  // again from 0. A restored count of 3 makes the very next press the one that asks.
  if (++presses < period) return false;
  presses = 0;
  return true;
}

void ShowInterstitial(const char* placement) {
  if (FitmentADData::GetIsCompliance()) AdsController::PlayNullInsertAd(placement);
}

void RequestInterstitial(const char* placement) {
  if (FitmentADData::GetIsCompliance()) AdsController::PlayInsertAd(placement);
}

}  // namespace

void FitmentADData::Init() {
  isFirstDress = EaseUse::GetGlobleData(DressAssetsPath::FirstInitDress, false);
  backIndex = EaseUse::GetGlobleData(DressAssetsPath::BackDressADIndex, 0);
  randomIndex = EaseUse::GetGlobleData(DressAssetsPath::RandomDressADIndex, 0);
  resetIndex = EaseUse::GetGlobleData(DressAssetsPath::ResetDressADIndex, 0);
  InitABTest();
}

void FitmentADData::InitABTest() {
  playerAB = EaseUse::GetGlobleData(DressAssetsPath::SavePlayerAB, kNoGroup);
  // The default stands for a player without a group. Only then is one drawn, reported to analytics
  // and saved, so later starts keep the same group even if the shares change.
  if (playerAB == kNoGroup) {
    playerAB = GroupFor(Random::Range(0, 100), Online().GetABTestConfig());
    AnalyticsController::SetABTest1GroupProperty(playerAB);
    Lumo::LocalDataManager::Instance().SaveGlobleData(DressAssetsPath::SavePlayerAB, playerAB);
  }
  Log::Info("你是用户{}", playerAB);
}

std::string FitmentADData::GroupFor(int roll, const std::vector<std::string>& shares) {
  int64_t limit = 0;  // The shares come from the server, and may be huge.
  auto share = shares.begin();
  for (const char* group : {"A", "B", "C"}) {
    // The shares add up to rising limits: 20, 30 and 10 give 20, 50 and 60, so a roll of 45 falls
    // to B and one of 75 to D. A missing share leaves the limit as it was, and its group gets
    // nobody.
    if (share != shares.end()) limit += Cells::Int(*share++);
    if (roll < limit) return group;
  }
  return "D";
}

std::string FitmentADData::GetShopIPType() { return Online().GetShopIPConfig().at(0); }

bool FitmentADData::GetIsCompliance() { return Cells::Int(Online().GetBuyerConfig().at(0)) == 1; }

void FitmentADData::PlayRandomInterAD() {
  // The press is counted before the configuration is asked, so a full count starts over even when
  // no interstitial is allowed.
  if (CountPress(randomIndex, kRandomPressesPerAdvert)) ShowInterstitial(kRandomPlacement);
}

void FitmentADData::PlayResetInterAD() {
  if (CountPress(resetIndex, kResetPressesPerAdvert)) ShowInterstitial(kResetPlacement);
}

void FitmentADData::PlayBackInterAD() {
  if (CountPress(backIndex, kBackPressesPerAdvert)) RequestInterstitial(kBackPlacement);
}

void FitmentADData::PlayDressInterAD() {
  // The placement follows the mode at the time of the call, so PanelType must be set before a tab
  // asks.
  RequestInterstitial(TabPlacement(DressData::Instance().PanelType));
}

void FitmentADData::PlayResetThemeAD() { ShowInterstitial(kNewThemePlacement); }

// Shares its placement with the counted back button, but leaves backIndex alone.
void FitmentADData::PlayBackMainAD() { ShowInterstitial(kBackPlacement); }

void FitmentADData::SaveFirstDress() {
  isFirstDress = true;
  EaseUse::SetGlobleData(DressAssetsPath::FirstInitDress, isFirstDress);
}

}  // namespace glamlet
