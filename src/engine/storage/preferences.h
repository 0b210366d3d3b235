// Small values by key that are not the player's progress, such as usage counters. Some change every
// second, so they live in memory and reach the data folder at focus loss and at shut-down.
#pragma once

#include <string_view>

#include "engine/storage/save_file.h"

namespace glamlet {

class Preferences {
 public:
  template <class T>
  static T Get(std::string_view key, T fallback) {
    return File().Get(key, std::move(fallback));
  }
  template <class T>
  static void Set(std::string_view key, const T& value) {
    File().Set(key, value);
    changed_ = true;
  }

  // Writes what has changed. After a failure, which is logged, the next call tries again.
  static void Flush();
  // The same on another thread, which is how focus loss writes them.
  static void FlushInBackground();

 private:
  static SaveFile& File();

  static inline bool changed_ = false;
};

}  // namespace glamlet
