// Drives the mediation SDK and reports what each impression earned. Whatever the SDK says on its
// own thread is handed to the main thread before anything here is touched.
#pragma once

#include "engine/core/json.h"
#include "services/ads/ads_platform_base.h"

namespace glamlet {

struct AdNotice;

class AdsTpPlatform : public AdsPlatformBase {
 public:
  void InitAdId(std::string reward, std::string insert, std::string banner,
                std::string splash) override;

  void InitRewardAd() override;
  bool IsRewardAdReady() override;
  void PlayRewardAd(RewardCall callBack, std::string sceneId) override;

  void InitInsertAd() override;
  bool IsInsertAdReady() override;
  void PlayInsertAd(InsertCall callBack, std::string sceneId) override;

  void InitBanner() override;
  bool IsBannerReady() override;
  void ShowBanner() override;
  void HideBanner() override;

  // Revenue, in ads_tp_platform_revenue.cpp. A price is in dollars for a thousand impressions.
  void OnGlobalAdImpression(const Json& adInfo);
  std::string GetAdType(std::string_view id) const;
  // Falls back on the leading digits, and then on 0.
  static float ObjectToFloat(const Json& obj2Float);

 private:
  void OnRewardNotice(const AdNotice& notice);
  void OnInsertNotice(const AdNotice& notice);
  void OnBannerNotice(const AdNotice& notice);
  void EndRewardAd();
  void EndInsertAd(bool shown);
  void LoadBanner();
  void RenewBanner();

  std::string AdTypeOf(const Json& adInfo) const;
  void ReportAnalyticsRevenue(float price, const Json& adInfo) const;
  static void ReportBridgeRevenue(const Json& adInfo);
  void ReportAttributionRevenue(float price, const Json& adInfo) const;
};

}  // namespace glamlet
