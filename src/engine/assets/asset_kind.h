// The kinds of asset that a bundle can hold, and how each is made from its stored bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/assets/annex.h"
#include "engine/assets/asset_links.h"
#include "engine/core/geometry.h"
#include "engine/core/json.h"

namespace glamlet {

// The numbers are stored in bundles: add new kinds at the end.
enum class AssetKind : uint8_t {
  kBytes,           // BytesAsset: as they are.
  kData,            // DataAsset: JSON text.
  kPicture,         // Texture or Sprite: a PictureHeader, then a PackedPicture.
  kTemplate,        // Template: its description as JSON text.
  kMaterial,        // Material: one byte, its Shader.
  kAudioClip,       // AudioClip: an MP3 file.
  kSkeletonData,    // SkeletonData: see skeleton_file.h.
  kBundleManifest,  // BundleManifest: its dependencies as JSON text.
};

struct PictureHeader {
  Vec2 size;  // Canvas units.
  Insets slice;
};

struct StoredAsset {
  std::string bytes;
  Annexes annexes;
  // A template's description when it was parsed ahead of need; `bytes` are then left unread.
  std::shared_ptr<const Json> parsed;
};

// Whether an asset of this kind can be loaded as `type`. Every kind loads as an Asset.
bool LoadsAs(AssetKind kind, const std::type_info& type);

// Throws when the bytes are not of that kind. A picture comes back as a Sprite.
std::shared_ptr<Asset> DecodeAsset(AssetKind kind, StoredAsset stored, AssetLinks& links);

}  // namespace glamlet
