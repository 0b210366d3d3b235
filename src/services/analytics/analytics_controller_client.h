// The analytics events that screens send about what the player does.
#pragma once

#include <string>

namespace glamlet {

class AnalyticsControllerClient {
 public:
  static void AnalyticsDoLoading();
  static void AnalyticsUiClick(const std::string& name);

  // A round of a mode.
  static void AnalyticsGameBegin(const std::string& sourcename, int level);
  static void AnalyticsGameProgress(const std::string& sourcename, int level);
  static void AnalyticsGameEnd(const std::string& sourcename, int level, int progress, int sorce);
  static void AnalyticsPrize(const std::string& sourcename, int lv);

  // Pieces and currency.
  static void AnalyticsDressClick(const std::string& sourcename, int id);
  // `itemname` is not sent: the event's "item_name" is the level.
  static void AnalyticsBodyDress(const std::string& gameName, const std::string& itemname,
                                 int levelID, int type_id, int dressid);
  static void AnalyticsGet(const std::string& sourcename, const std::string& item_game, int item_id,
                           int lv, int nub);
  static void AnalyticsCost(const std::string& sourcename, int nub);

  // The rating prompt.
  static void AnalyticsGoodDesShow();
  static void AnalyticsGoodDesClick(const std::string& nub);
  static void AnalyticsGoodDesGet();

  // Reports the seconds played in each mode, and starts counting them afresh.
  static void AnalyticsGameOut();
};

}  // namespace glamlet
