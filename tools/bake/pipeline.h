// The whole content build: every step in its order, then the bundles.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace glamlet {

class Bake;

struct BakeFolders {
  std::filesystem::path content;
  std::filesystem::path cache;
  std::filesystem::path game;  // The bundles go into its folder AssetBundle.
};

struct BakeReport {
  std::vector<std::string> refusals;  // When there are any, no bundle was touched.
  int assets = 0;
  int jobs_redone = 0;  // Those that the cache had no result for.
  int bundles_written = 0;
};

// The steps of one stage run side by side, and may refer to what earlier stages made.
using BakeStage = std::vector<std::function<void(Bake&)>>;

std::vector<BakeStage> AllStages();

BakeReport RunBake(const BakeFolders& folders, const std::vector<BakeStage>& stages);

}  // namespace glamlet
