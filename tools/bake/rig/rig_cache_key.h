// The cache key of anything made from a rig.
#pragma once

#include <string>
#include <vector>

#include "bake/core/cache.h"

namespace glamlet {

inline CacheKey RigCacheKey(const std::string& name, const std::vector<std::string>& inputs) {
  CacheKey key({"bake/rig", "bake/drawing", "engine/picture", "engine/skeleton"});
  key.Add(name);
  for (const std::string& input : inputs) key.Add(input);
  return key;
}

}  // namespace glamlet
