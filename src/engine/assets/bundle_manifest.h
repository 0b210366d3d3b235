// Lists, for every content bundle, the bundles that must be open before its assets can be loaded.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace glamlet {

class BundleManifest : public Asset {
 public:
  using Dependencies = std::map<std::string, std::vector<std::string>>;

  explicit BundleManifest(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}

  // None for a bundle that is not listed.
  std::vector<std::string> DirectDependencies(const std::string& bundle) const {
    const auto found = dependencies_.find(bundle);
    return found == dependencies_.end() ? std::vector<std::string>{} : found->second;
  }

 private:
  Dependencies dependencies_;
};

}  // namespace glamlet
