/*
 * Copies the ids from one settings asset into the static strings of SDKID, so whatever reads those
 * strings has to run after InitIDs.
 */
#include "services/sdk/sdk_id.h"

#include <nlohmann/json.hpp>

#include "engine/assets/built_in.h"
#include "engine/assets/plain_assets.h"

namespace glamlet {
namespace {

// The settings asset. An id that it leaves out is empty.
class SDKIDIDConfig {
 public:
  std::string operator[](const char* field) const {
    const Json value = asset_->json().value(field, Json(""));
    // An id written as a bare number, say 12345, is dumped to the text "12345", because
    // get<std::string> throws on a JSON number.
    return value.is_number() ? value.dump() : value.get<std::string>();
  }

 private:
  std::shared_ptr<DataAsset> asset_ = BuiltIn::Require<DataAsset>("IDConfig/IDConfig_GooglePlay");
};

}  // namespace

void SDKID::InitIDs() {
  const SDKIDIDConfig config;
  CrashReporterId = config["CrashReporterId"];
  AfDevKey = config["AfDevKey"];
  AfAppId = config["AfAppId"];
  VarnikId = config["VarnikId"];
  TpAppId = config["TpAppId"];
  TpRewardVideoId = config["TpRewardVideoId"];
  TpInsertId = config["TpInsertId"];
  TpBannerId = config["TpBannerId"];
  TpSpId = config["TpSpId"];
  ProjectId = config["ProjectId"];
  BridgeAppId = config["BridgeAppId"];
  BridgeAppKey = config["BridgeAppKey"];
  // The override counts only if it was set before this line runs; a later one waits for the next
  // InitIDs.
  domainName = domain_override_.value_or(config["domainName"]);
}

}  // namespace glamlet
