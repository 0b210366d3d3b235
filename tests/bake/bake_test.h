// A content folder of a test's own, and a way to bake it and to look at the result.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bake/core/files.h"
#include "bake/pipeline.h"
#include "engine/assets/asset_bundle.h"
#include "support/temp_folder.h"

namespace glamlet {

class BakeTest : public testing::Test {
 protected:
  static constexpr char kSquare[] =
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><path d="M0 0h8v8h-8z"/></svg>)";

  void Write(const std::string& name, std::string_view text) const {
    WriteWhole(content_ / name, text);
  }

  // The refusals name their files from the content folder.
  BakeReport Run(const std::vector<BakeStage>& stages) const {
    BakeReport report = RunBake({content_, root_ / "cache", game_}, stages);
    const std::string prefix = content_ / "";
    for (std::string& line : report.refusals) {
      for (size_t at; (at = line.find(prefix)) != std::string::npos;) line.erase(at, prefix.size());
    }
    return report;
  }

  AssetBundlePtr Open(const std::string& name) const {
    constexpr int kLeadingBytes = 8;
    return AssetBundle::Open(bundles_ / name, kLeadingBytes);
  }

  const TempFolder root_;
  const std::filesystem::path content_ = root_ / "content";
  const std::filesystem::path game_ = root_ / "game";
  const std::filesystem::path bundles_ = game_ / "AssetBundle/Android";
};

}  // namespace glamlet
