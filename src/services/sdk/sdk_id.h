// The ids and keys of the game server and the outside SDKs, from content/settings/sdk_ids.yaml.
// They are empty until InitIDs has run. The keys and the project id must never be logged.
#pragma once

#include <optional>
#include <string>

namespace glamlet {

class SDKID {
 public:
  static void InitIDs();
  // Makes InitIDs take this domain in place of the configured one.
  static void OverrideDomain(std::string domain) { domain_override_ = std::move(domain); }

  static inline std::string ProjectId, domainName;
  static inline std::string CrashReporterId;
  static inline std::string VarnikId;
  static inline std::string AfDevKey, AfAppId;
  static inline std::string TpAppId, TpRewardVideoId, TpInsertId, TpBannerId, TpSpId;
  static inline std::string BridgeAppId, BridgeAppKey;

 private:
  static inline std::optional<std::string> domain_override_;
};

}  // namespace glamlet
