/*
 * Takes the version from the application and makes a number of it by dropping the dots.
 */
#include "services/sdk/current_bundle_version.h"

#include "engine/app/application.h"

namespace glamlet {

std::string CurrentBundleVersion::version() { return Application::version(); }

// Taken by value, as the dots are erased in place. What remains must start with a number that fits
// an int, or std::stoi throws.
int CurrentBundleVersion::CodeOf(std::string version) {
  std::erase(version, '.');
  return std::stoi(version);
}

}  // namespace glamlet
