// One run of the content build, as its steps see it. A step finds its sources, starts jobs, and
// adds assets or refuses what is wrong. Any thread may call any of this but WaitForJobs.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "bake/core/cache.h"
#include "bake/core/job_pool.h"
#include "bake/core/place.h"
#include "engine/assets/asset_kind.h"

namespace glamlet {

struct BakedAsset {
  std::string name;  // Its asset path, or its name among the built-in resources.
  AssetKind kind;
  std::string bytes;
  std::vector<std::string> links = {};  // The assets that it follows while it is loaded.
  bool built_in = false;
  std::vector<std::string> annexes = {};
};

// The names other than asset paths that content may refer to.
enum class NameKind { kTerm, kAnimation, kSkeletonSlot };

class Bake {
 public:
  Bake(std::filesystem::path content, std::filesystem::path cache)
      : content_(std::move(content)), cache_(std::move(cache)) {}

  const std::filesystem::path& content() const { return content_; }
  Cache& cache() { return cache_; }

  // Runs `work` now. What it throws is refused: a ContentError at its own place, any other at
  // `source`. Answers whether it went well.
  bool Try(const Place& source, const std::function<void()>& work);
  // The same in parallel with other jobs.
  void StartJob(Place source, std::function<void()> work);
  void WaitForJobs() { jobs_.WaitForAll(); }

  // Refuses a second asset of the same name.
  void Add(const Place& source, BakedAsset asset);
  // Starts a job that adds the assets which `make` returns, or returned before for the same key.
  // The key must cover everything that they depend on, their names included.
  void AddCached(Place source, CacheKey key, std::function<std::vector<BakedAsset>()> make);
  // Null when no step has added it so far.
  const BakedAsset* Find(const std::string& name) const;

  // A picture's short name is its place below content/art; its asset path may be another.
  void NamePicture(std::string name, std::string path);
  std::string PathOfPicture(const std::string& name) const;

  void Declare(NameKind kind, std::string name);
  bool IsDeclared(NameKind kind, const std::string& name) const;

  // Fails the bake, which still goes on to find the other mistakes.
  void Refuse(const Place& place, std::string reason);

  // For when all jobs are done.
  const std::map<std::string, BakedAsset>& assets() const { return assets_; }
  const Place& SourceOf(const std::string& asset) const { return sources_.at(asset); }
  // One line for each mistake, by file and place.
  std::vector<std::string> Refusals() const;

 private:
  std::filesystem::path content_;
  Cache cache_;
  mutable std::mutex mutex_;
  std::map<std::string, BakedAsset> assets_;
  std::map<std::string, Place> sources_;
  std::map<std::string, std::string> picture_paths_;
  std::set<std::pair<NameKind, std::string>> names_;
  std::set<std::pair<Place, std::string>> refusals_;
  JobPool jobs_;  // Last, so that the jobs end before what they use.
};

}  // namespace glamlet
