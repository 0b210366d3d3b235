// Sorts the baked assets into bundles and writes those that changed.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace glamlet {

class Bake;

// The folder of all bundles, inside the one that the game is started from.
inline constexpr char kBundleFolder[] = "AssetBundle";

// The bytes of every file, by its path from the game's folder.
using BundleFiles = std::map<std::filesystem::path, std::string>;

// Refuses a link to an asset that is missing, and links that run in a circle.
void CheckLinks(Bake& bake);

// The content bundles, their two manifests and the built-in resources.
BundleFiles PackBundles(const Bake& bake);

// Makes the bundle folder hold exactly `files`. Answers how many it had to write.
int WriteBundles(const BundleFiles& files, const std::filesystem::path& game_folder);

}  // namespace glamlet
