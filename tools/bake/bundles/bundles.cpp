/*
 * Sorts the baked assets into bundles by kind, packs them, and builds the tables by which the game
 * finds an asset and what it needs. CheckLinks has to run without refusals before PackBundles,
 * which looks up every link without asking whether it is there. PackBundles only makes bytes in
 * memory, and WriteBundles then compares them with the disk. Bundles and assets are walked in the
 * order of their names, so the order in which jobs finished does not show in the result.
 */
#include "bake/bundles/bundles.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "bake/core/asset_paths.h"
#include "bake/core/bake.h"
#include "bake/core/files.h"
#include "engine/assets/bundle_file.h"
#include "engine/assets/byte_stream.h"
#include "engine/assets/shipped_files.h"
#include "engine/core/json.h"

namespace glamlet {
namespace {

namespace fs = std::filesystem;

constexpr char kPlatform[] = "Android";
// The eight bytes that the game skips at the start of a content bundle.
constexpr std::string_view kLeadingBytes = "Glamlet\n";
// Seven letters and a line break. Another length would shift everything that follows for the game,
// so it must not compile.
static_assert(kLeadingBytes.size() == 8);

using Assets = std::vector<const BakedAsset*>;
using Bundles = std::map<std::string, Assets>;

// In lower case, so that "Codex" and "codex" do not overwrite each other on a disk that ignores it.
std::string PictureBundle(std::string folder) {
  // Without the cast, a byte above 127 could reach tolower as a negative number, for which its
  // behaviour is undefined.
  for (char& letter : folder) letter = std::tolower(static_cast<unsigned char>(letter));
  return "pictures_" + folder + ".ab";
}

// Each kind has bundles of its own. Links run from templates to skeletons to pictures and never
// back, so no two bundles can need each other.
std::string BundleOf(const BakedAsset& asset) {
  switch (asset.kind) {
    case AssetKind::kTemplate:
      return "templates.ab";
    case AssetKind::kSkeletonData:
      return "skeletons.ab";
    case AssetKind::kAudioClip:
      return "sounds.ab";
    case AssetKind::kPicture:
      if (!asset.name.starts_with(kPictureFolder)) return "pictures.ab";
      // The first folder below kPictureFolder decides: "Codex/pages/one.png" goes to
      // "pictures_codex.ab".
      return PictureBundle(*fs::path(asset.name.substr(kPictureFolder.size())).begin());
    default:
      return "data.ab";
  }
}

// Adds to `reached` all that `asset` needs, directly or not.
void FollowLinks(const Bake& bake, const BakedAsset& asset, std::set<std::string>& reached) {
  for (const std::string& link : asset.links) {
    const BakedAsset* linked = bake.Find(link);
    // A link is followed only when it is new to the set, so links in a circle still come to an
    // end. The starting asset gets into the set only if some link leads back to it or the caller
    // put it there. A missing asset is passed over, since CheckLinks refuses it.
    if (linked && reached.insert(link).second) FollowLinks(bake, *linked, reached);
  }
}

std::string Pack(const Assets& assets) {
  std::vector<BundleFile::Content> contents;
  for (const BakedAsset* asset : assets)
    contents.push_back({asset->name, asset->kind, asset->bytes, asset->annexes});
  return BundleFile::Pack(contents);
}

// The built-in resources take along a copy of what they need, so they load with no bundle open.
std::string PackBuiltIn(const Bake& bake) {
  // A set, so that what two built-in resources share is packed once.
  std::set<std::string> names;
  for (const auto& [name, asset] : bake.assets()) {
    if (!asset.built_in) continue;
    names.insert(name);
    FollowLinks(bake, asset, names);
  }
  Assets assets;
  for (const std::string& name : names) assets.push_back(bake.Find(name));
  return Pack(assets);
}

// Lists for each bundle the bundles that its assets link to directly. If templates link only to
// skeletons, "templates.ab" names "skeletons.ab" but not the pictures that the skeletons need in
// turn.
std::string PackPlatformManifest(const Bake& bake, const Bundles& bundles) {
  std::map<std::string, std::set<std::string>> dependencies;
  for (const auto& [name, assets] : bundles) {
    // This makes an entry even for a bundle that turns out to need no other.
    std::set<std::string>& needed = dependencies[name];
    for (const BakedAsset* asset : assets) {
      for (const std::string& link : asset->links) needed.insert(BundleOf(*bake.Find(link)));
    }
    // Links within a bundle would otherwise make it depend on itself.
    needed.erase(name);
  }
  const BakedAsset manifest{"AssetBundleManifest", AssetKind::kBundleManifest,
                            Json(dependencies).dump()};
  return Pack({&manifest});
}

// The three tables that tell the game which bundle holds a path and what else that asset needs.
std::string PackManifest(const Bundles& bundles) {
  Assets all;
  for (const auto& [name, assets] : bundles) all.insert(all.end(), assets.begin(), assets.end());
  // Ids and counts are written in 16 bits. With 65535 assets the count still fits and the highest
  // id is 65534.
  if (all.size() > std::numeric_limits<uint16_t>::max()) throw Error("too many assets to number");

  std::map<std::string_view, uint16_t> ids;
  ByteWriter paths;
  paths.Write<uint16_t>(all.size());
  for (const BakedAsset* asset : all) {
    // An asset's id is its position in the table of paths, from 0, so both must be filled in the
    // same pass.
    ids.emplace(asset->name, ids.size());
    paths.WriteString(asset->name);
  }

  ByteWriter homes;
  homes.Write<uint16_t>(bundles.size());
  for (const auto& [name, assets] : bundles) {
    homes.WriteString(name);
    homes.Write<uint16_t>(assets.size());
    for (const BakedAsset* asset : assets) homes.Write(ids.at(asset->name));
  }

  ByteWriter needs;
  // From here on, positions in `all` no longer match the ids, which must be looked up by name.
  std::erase_if(all, [](const BakedAsset* asset) { return asset->links.empty(); });
  needs.Write<uint16_t>(all.size());
  for (const BakedAsset* asset : all) {
    // The count includes the asset itself: asset 7 with links to 2 and 9 is written as 3, 7, 2, 9.
    needs.Write<uint16_t>(1 + asset->links.size());
    needs.Write(ids.at(asset->name));
    for (const std::string& link : asset->links) needs.Write(ids.at(link));
  }

  const BundleFile::Content tables[] = {
      {"Assets/Temp/Resource.bytes", AssetKind::kBytes, paths.bytes()},
      {"Assets/Temp/Bundle.bytes", AssetKind::kBytes, homes.bytes()},
      {"Assets/Temp/Dependency.bytes", AssetKind::kBytes, needs.bytes()}};
  return BundleFile::Pack(tables);
}

}  // namespace

void CheckLinks(Bake& bake) {
  for (const auto& [name, asset] : bake.assets()) {
    for (const std::string& link : asset.links) {
      const BakedAsset* linked = bake.Find(link);
      // A built-in asset may link to either sort, as it is packed with copies. An asset in a
      // bundle may not link to a built-in one, because PackBundles puts those in no bundle and the
      // link would have no id.
      if (linked && (asset.built_in || !linked->built_in)) continue;
      bake.Refuse(bake.SourceOf(name), fmt::format("no bundle holds '{}'", link));
    }
    std::set<std::string> needed;
    FollowLinks(bake, asset, needed);
    // Only the members of a circle are refused, not what leads into it. If A links to B, and B and
    // C link to each other, B and C are refused but A is not.
    if (needed.contains(name)) bake.Refuse(bake.SourceOf(name), "this asset needs itself");
  }
}

BundleFiles PackBundles(const Bake& bake) {
  Bundles bundles;
  for (const auto& [name, asset] : bake.assets()) {
    // The pointers lead into the map held by `bake`, so no asset may be removed while the bundles
    // are in use.
    if (!asset.built_in) bundles[BundleOf(asset)].push_back(&asset);
  }

  const fs::path folder = fs::path(kBundleFolder) / kPlatform;
  const std::string leading(kLeadingBytes);
  BundleFiles files;
  for (const auto& [name, assets] : bundles) files[folder / name] = leading + Pack(assets);
  files[folder / "manifest.ab"] = leading + PackManifest(bundles);
  // This manifest and the built-in resources are written without the leading bytes.
  files[folder / kPlatform] = PackPlatformManifest(bake, bundles);
  files[ShippedFiles::kBuiltInBundle] = PackBuiltIn(bake);
  return files;
}

int WriteBundles(const BundleFiles& files, const fs::path& game_folder) {
  int written = 0;
  for (const auto& [name, bytes] : files) {
    const fs::path file = game_folder / name;
    // ReadSource throws for a missing file, so existence is asked first.
    if (fs::exists(file) && ReadSource(file) == bytes) continue;
    WriteWhole(file, bytes);
    ++written;
  }
  for (const fs::path& file : FilesBelow(game_folder / kBundleFolder)) {
    // Removes bundles left from earlier bakes. The path is made relative to the game's folder to
    // match the keys of `files`. Removals do not count as written.
    if (!files.contains(file.lexically_relative(game_folder))) fs::remove(file);
  }
  return written;
}

}  // namespace glamlet
