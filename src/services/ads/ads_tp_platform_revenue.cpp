
/*
 * Turns the data of one impression into revenue reports for four receivers: the game's own events,
 * the analytics SDK, the revenue bridge and the attribution SDK. OnGlobalAdImpression reads and
 * checks the price, sends the game's event at once and posts the other three reports to the main
 * thread. Small amounts also add up in the preferences until AddToTotal sends them as one event.
 */
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/parse_number.h"
#include "engine/core/threads.h"
#include "engine/storage/preferences.h"
#include "platform/ad_mediation.h"
#include "platform/analytics_sdk.h"
#include "platform/attribution_sdk.h"
#include "platform/platform.h"
#include "platform/revenue_bridge.h"
#include "services/ads/ads_tp_platform.h"
#include "services/analytics/analytics_controller.h"

namespace glamlet {
namespace {

// A price above this is dropped before any report goes out; exactly 200 still passes.
constexpr float kHighestBelievablePrice = 200;
constexpr double kImpressionsPerPrice = 1000;
constexpr double kLeastReportedTotal = 0.01;
constexpr const char* kCurrency = "USD";
constexpr const char* kUnreportedRevenueKey = "ads_revenue";

// The price covers a thousand impressions, so a price of 5 makes 0.005 dollars for one.
double RevenueOf(float price) { return price / kImpressionsPerPrice; }

// A string comes back without quotes, anything else as its JSON text: 1.5 gives "1.5" and null
// gives "null".
std::string TextOf(const Json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

std::string TextOf(const Json& adInfo, const char* key) {
  return adInfo.contains(key) ? TextOf(adInfo[key]) : "";
}

std::string UnitNameOf(const Json& adInfo) {
  if (!adInfo.contains(AdMediation::kIsBidding)) return "";
  return adInfo[AdMediation::kIsBidding] == true ? "Bidding"
                                                 : TextOf(adInfo, AdMediation::kSourceName);
}

// Sums up revenue, across restarts too, until there is a whole cent to report.
double AddToTotal(double value) {
  // Three impressions of 0.004 make 0.004, 0.008 and then 0.012. The third reaches the limit, so
  // the full 0.012 is sent, not just the cent, and the sum starts again from 0.
  double total = Preferences::Get(kUnreportedRevenueKey, 0.0) + value;
  if (total >= kLeastReportedTotal) {
    Platform::analytics().LogEvent("Total_Ads_Revenue_001", {{AnalyticsSdk::kCurrency, kCurrency},
                                                             {AnalyticsSdk::kValue, total}});
    total = 0;
  }
  Preferences::Set(kUnreportedRevenueKey, total);
  return total;
}

}  // namespace

void AdsTpPlatform::OnGlobalAdImpression(const Json& adInfo) {
  // Looking up a key with value() throws on JSON that is not an object.
  if (!adInfo.is_object()) return;
  // A missing price becomes null, which ObjectToFloat reads as 0, so the impression is still
  // reported, with no revenue.
  const float price = ObjectToFloat(adInfo.value(AdMediation::kEcpm, Json()));
  if (price > kHighestBelievablePrice) return;
  AnalyticsController::Event("ads_revenue",
                             Json{{"revenue", RevenueOf(price)}, {"adzcode", AdTypeOf(adInfo)}});
  // The lambda copies adInfo, because it runs after this call has returned and the reference may
  // no longer hold.
  MainThread::Post(Bind(this, [this, price, adInfo] {
    ReportAnalyticsRevenue(price, adInfo);
    ReportBridgeRevenue(adInfo);
    ReportAttributionRevenue(price, adInfo);
  }));
}

std::string AdsTpPlatform::GetAdType(std::string_view id) const {
  // The first match wins, so the four ids must differ for the format to be right. An unknown id
  // gives "Null", while AdTypeOf gives an empty text when there is no id at all.
  if (id == rewardId) return "RewardVideo";
  if (id == insertId) return "Interstitial";
  if (id == bannerId) return "Banner";
  if (id == spId) return "Splash";
  return "Null";
}

std::string AdsTpPlatform::AdTypeOf(const Json& adInfo) const {
  return adInfo.contains(AdMediation::kUnitId) ? GetAdType(TextOf(adInfo, AdMediation::kUnitId))
                                               : "";
}

float AdsTpPlatform::ObjectToFloat(const Json& obj2Float) {
  const std::string text = TextOf(obj2Float);
  if (const std::optional<float> whole = ParseNumber<float>(text)) return *whole;
  // The fallback stops at the first character that is not a digit, a decimal point included:
  // "12.5x" gives 12, and "x12" gives 0.
  return ParseNumber<float>(text.substr(0, text.find_first_not_of("0123456789"))).value_or(0);
}

void AdsTpPlatform::ReportAnalyticsRevenue(float price, const Json& adInfo) const {
  const double value = RevenueOf(price);
  const Json parameters{{AnalyticsSdk::kPlatform, Platform::mediation().name()},
                        {AnalyticsSdk::kSource, TextOf(adInfo, AdMediation::kSourceName)},
                        {AnalyticsSdk::kFormat, AdTypeOf(adInfo)},
                        {AnalyticsSdk::kUnitName, UnitNameOf(adInfo)},
                        {AnalyticsSdk::kCurrency, kCurrency},
                        {AnalyticsSdk::kValue, value}};
  // One set of parameters goes out under two event names, so a change to it alters both.
  Platform::analytics().LogEvent(AnalyticsSdk::kImpressionEvent, parameters);
  Platform::analytics().LogEvent("Ad_Impression_Revenue", parameters);
  const double total = AddToTotal(value);
  Log::Info("Advert revenue {}, not yet in a total {}", value, total);
}

void AdsTpPlatform::ReportBridgeRevenue(const Json& adInfo) {
  AttributionSdk& attribution = Platform::attribution();
  // The bridge gets the data as the SDK delivered it, not the price worked out here.
  Platform::revenue_bridge().Track(attribution.name(), attribution.InstallId(), adInfo);
}

void AdsTpPlatform::ReportAttributionRevenue(float price, const Json& adInfo) const {
  Platform::attribution().LogAdRevenue({.network = TextOf(adInfo, AdMediation::kSourceName),
                                        .mediation = Platform::mediation().name(),
                                        .revenue = RevenueOf(price),
                                        .currency = kCurrency},
                                       {{"country", "US"},
                                        {"ad_unit", TextOf(adInfo, AdMediation::kUnitId)},
                                        {"ad_type", AdTypeOf(adInfo)},
                                        {"placement", "place"}});
}

}  // namespace glamlet
