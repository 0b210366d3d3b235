/*
 * Fetches rows of keys and values from the game server and serves them as lists of texts. OnCreate
 * builds the url and the first frame starts Fetch. A good reply goes into commonConfigDatas as it
 * came; LoadServerConfig then puts the rows of this version, split at commas, into
 * commonConfigDataDic. The getters read only that, through Lookup.
 */
#include "services/config/on_line_config.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "foundation/tables/cells.h"
#include "services/config/network_controller.h"
#include "services/config/server_reply.h"
#include "services/sdk/current_bundle_version.h"
#include "services/sdk/sdk_id.h"

namespace glamlet {
namespace {

constexpr const char* releaseUrl = "https://api.{0}/api/lumora/game/config/v1/{1}/prefix";
constexpr const char* ABTestKey = "ABTest";
constexpr const char* BuyerInsertKey = "ad_interval_forBuyer";
constexpr const char* NatureInsertKey = "ad_interval_forNatural";
constexpr const char* AllInsertKey = "interstitial_ad_switch";
constexpr const char* IPInsertKey = "ShowIP";

// Group D takes whatever the others leave.
constexpr size_t kWeightsRead = 3;

// Version code 105 and "ABTest" give "105_ABTest". An empty name gives the prefix "105_", whose
// underscore keeps out the keys of a version 1050.
std::string KeyOfThisVersion(std::string_view name) {
  return fmt::format("{}_{}", CurrentBundleVersion::GetBundleVersionCode(), name);
}

// One row that is not an object voids the whole reply. An empty list is valid and gives no rows.
std::optional<std::vector<CommonConfigData>> ReadRows(const nlohmann::json& reply) {
  const auto data = reply.find("data");
  if (data == reply.end() || !data->is_array()) return std::nullopt;
  std::vector<CommonConfigData> rows;
  for (const nlohmann::json& row : *data) {
    if (!row.is_object()) return std::nullopt;
    rows.push_back({ServerReply::Field(row, "configKey"), ServerReply::Field(row, "configValue")});
  }
  return rows;
}

}  // namespace

OnLineConfig::Values OnLineConfig::GetABTestConfig() const {
  return Lookup(ABTestKey, kWeightsRead, {"50", "50", "0", "0"});
}

OnLineConfig::Values OnLineConfig::GetBuyerConfig() const {
  return Lookup(BuyerInsertKey, 1, {"1", "60", "60"});
}

OnLineConfig::Values OnLineConfig::GetShopIPConfig() const { return Lookup(IPInsertKey, 1, {"1"}); }

OnLineConfig::Values OnLineConfig::GetNaturalConfig() const {
  return Lookup(NatureInsertKey, 1, {"1", "60", "60"});
}

OnLineConfig::Values OnLineConfig::GetAllInsertConfig() const {
  return Lookup(AllInsertKey, 1, {"1"});
}

// Gives the server's list or the whole fallback, never a mix. Only the first `numbers_needed`
// values are checked; further ones are passed on as they came and may be absent, so "0" alone
// gives a list of one.
OnLineConfig::Values OnLineConfig::Lookup(std::string_view name, size_t numbers_needed,
                                          Values fallback) const {
  const auto found = commonConfigDataDic.find(KeyOfThisVersion(name));
  if (found == commonConfigDataDic.end() || found->second.size() < numbers_needed) return fallback;
  Values values = found->second;
  for (size_t i = 0; i < numbers_needed; ++i) {
    const std::optional<int> number = ServerReply::WholeNumber(values[i]);
    if (!number) return fallback;
    // Written back in plain form, so that callers can compare texts: "1 " becomes "1".
    values[i] = std::to_string(*number);
  }
  return values;
}

void OnLineConfig::InitUrl() {
  const int version = CurrentBundleVersion::GetBundleVersionCode();
  url = fmt::format(releaseUrl, SDKID::domainName, fmt::format("{}/{}", SDKID::ProjectId, version));
}

Routine OnLineConfig::Fetch() { co_await InitCommonConfig(); }

Task<bool> OnLineConfig::InitCommonConfig() {
  Log::Info("开始获取在线配置");
  const std::string text = co_await GetCommonConfig();
  // Whatever answered without a code, such as a hotel's log-in page, was not our server.
  if (!text.empty() && !ServerReply::Parse(text).contains("code")) co_return false;
  if (!AnalysisCommonConfig(text)) {
    Log::Write(NetworkController::FailureLevel(), "获取在线配置失败，使用本地配置！");
    co_return false;
  }
  Log::Info("获取在线配置成功！");
  LoadServerConfig();
  co_return true;
}

Task<std::string> OnLineConfig::GetCommonConfig() { return NetworkController::Get(url); }

bool OnLineConfig::AnalysisCommonConfig(const std::string& text) {
  const nlohmann::json reply = ServerReply::Parse(text);
  if (!reply.contains("code")) return false;
  const std::string code = ServerReply::Field(reply, "code");
  // Compared as text, so 200 and "200" both pass, but 200.0 does not.
  if (code != std::to_string(ServerReply::kSuccess)) {
    Log::Error("配置获取失败，错误码：{}", code);
    return false;
  }
  auto rows = ReadRows(reply);
  if (!rows) {
    Log::Error("配置解析失败，请检查配置格式");
    return false;
  }
  // Replaced only once the whole reply has proved good, so a bad one leaves the earlier rows in
  // place.
  commonConfigDatas = std::move(*rows);
  return true;
}

void OnLineConfig::LoadServerConfig() {
  commonConfigDataDic.clear();
  const std::string prefix = KeyOfThisVersion("");
  for (const CommonConfigData& row : commonConfigDatas) {
    if (!row.configKey.starts_with(prefix)) continue;
    // emplace keeps the first value of a repeated key. The rows before the repeat stay in force,
    // and those after it are not read.
    const bool is_new =
        commonConfigDataDic.emplace(row.configKey, Cells::Split(row.configValue, ',')).second;
    if (!is_new) return;  // A reply that contradicts itself is trusted no further.
  }
}

}  // namespace glamlet
