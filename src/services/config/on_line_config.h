// The settings that the game server holds for this version. They are fetched once, in the
// background; until they are there, and when they are unusable, the getters give defaults.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace glamlet {

struct CommonConfigData {
  std::string configKey;    // Such as "105_ABTest", for version 1.0.5.
  std::string configValue;  // Such as "50,50,0,0".
};

class OnLineConfig : public Component {
 public:
  using Values = std::vector<std::string>;

  // The first three values of this, and the first of each of the others, are sure to be there and
  // to be whole numbers.
  Values GetABTestConfig() const;  // The percentages of the groups A, B, C and D.
  Values GetBuyerConfig() const;   // "1" allows the interstitials of the dress screens.
  Values GetShopIPConfig() const;  // "0" hides the flagged outfit pieces.
  Values GetNaturalConfig() const;
  Values GetAllInsertConfig() const;

  void InitUrl();
  Task<bool> InitCommonConfig();
  Task<std::string> GetCommonConfig();
  // Takes the rows of a good reply.
  bool AnalysisCommonConfig(const std::string& text);
  // Makes those of the rows that are for this version the ones that the getters give.
  void LoadServerConfig();
  void LoadLocalConfig() {}
  void SendClientResolutionFailed() {}

 private:
  void OnCreate() override { InitUrl(); }
  void OnFirstFrame() override { StartRoutine(Fetch()); }

  Routine Fetch();
  Values Lookup(std::string_view name, size_t numbers_needed, Values fallback) const;

  std::string url;
  std::vector<CommonConfigData> commonConfigDatas;
  std::map<std::string, Values> commonConfigDataDic;
};

}  // namespace glamlet
