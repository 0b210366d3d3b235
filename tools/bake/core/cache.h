// Keeps the results of slow work between bakes, under a hash of all that went into them. Several
// bakes may share one cache at the same time, and it is always safe to delete.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace glamlet {

// The hash of the sources in a folder such as "bake/audio" or "engine/skeleton"; empty when there
// is no such folder. The build generates this function.
std::string_view CodeHash(std::string_view folder);

class CacheKey {
 public:
  // `code` names the folders whose code shapes the result, so that editing them redoes the work.
  explicit CacheKey(std::initializer_list<std::string_view> code);

  // Adds an input: a file's bytes, a name, an option.
  CacheKey& Add(std::string_view input);

  const std::string& hex() const { return hex_; }

 private:
  std::string hex_;
};

// Any thread may use it.
class Cache {
 public:
  explicit Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // What `make` returned when it was last called for this key, calling it if it never was.
  std::string Get(const CacheKey& key, const std::function<std::string()>& make);

  int misses() const { return misses_; }

 private:
  std::filesystem::path folder_;
  std::atomic<int> misses_ = 0;
};

}  // namespace glamlet
