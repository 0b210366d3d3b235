// The app's version, and the number by which the game server knows it.
#pragma once

#include <string>

namespace glamlet {

class CurrentBundleVersion {
 public:
  static std::string version();
  static int bunldeVersionCode() { return CodeOf(version()); }
  static int GetBundleVersionCode() { return bunldeVersionCode(); }
  // The version without its dots: "1.10.2" gives 1102.
  static int CodeOf(std::string version);
};

}  // namespace glamlet
