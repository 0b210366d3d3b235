/*
 * Turns the stored bytes and annexes of an entry into an asset, and tells which C++ types a kind
 * may be loaded as. Both go through the table kDecoders, where a row ties a kind to its type and
 * to the function that builds it. The stored asset is passed by value, so a decoder may move its
 * bytes or annexes into the result.
 */
#include "engine/assets/asset_kind.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/bundle_manifest.h"
#include "engine/assets/byte_stream.h"
#include "engine/assets/plain_assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/error.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton_file.h"

namespace glamlet {
namespace {

using AssetPtr = std::shared_ptr<Asset>;

template <class T>
AssetPtr FromBytes(StoredAsset stored, AssetLinks&) {
  return std::make_shared<T>(std::move(stored.bytes));
}

AssetPtr DecodeData(StoredAsset stored, AssetLinks&) {
  return std::make_shared<DataAsset>(Json::parse(stored.bytes));
}

AssetPtr DecodePicture(StoredAsset stored, AssetLinks&) {
  ByteReader reader(stored.bytes);
  const auto header = reader.Read<PictureHeader>();
  // The reader moves on with each read, so the PictureHeader has to be taken before this header.
  const TexturePtr texture =
      Texture::FromPacked(reader.Read<PackedPicture::Header>(), std::move(stored.annexes));
  return std::make_shared<Sprite>(texture, header.size, header.slice);
}

AssetPtr DecodeTemplate(StoredAsset stored, AssetLinks& links) {
  // This cache is a local, so the Template must not keep a reference to it after construction.
  RememberedLinks remembered(links);
  if (stored.parsed) return std::make_shared<Template>(*stored.parsed, remembered);
  return std::make_shared<Template>(Json::parse(stored.bytes), remembered);
}

AssetPtr DecodeMaterial(StoredAsset stored, AssetLinks&) {
  return std::make_shared<Material>(static_cast<Shader>(ByteReader(stored.bytes).Read<uint8_t>()));
}

AssetPtr DecodeSkeletonData(StoredAsset stored, AssetLinks&) {
  return DecodeSkeleton(stored.bytes, std::move(stored.annexes));
}

AssetPtr DecodeManifest(StoredAsset stored, AssetLinks&) {
  return std::make_shared<BundleManifest>(
      Json::parse(stored.bytes).get<BundleManifest::Dependencies>());
}

struct Decoder {
  AssetKind kind;
  const std::type_info& type;
  AssetPtr (*decode)(StoredAsset stored, AssetLinks& links);
};

constexpr Decoder kDecoders[] = {
    {AssetKind::kBytes, typeid(BytesAsset), FromBytes<BytesAsset>},
    {AssetKind::kData, typeid(DataAsset), DecodeData},
    {AssetKind::kPicture, typeid(Sprite), DecodePicture},
    {AssetKind::kTemplate, typeid(Template), DecodeTemplate},
    {AssetKind::kMaterial, typeid(Material), DecodeMaterial},
    {AssetKind::kAudioClip, typeid(AudioClip), FromBytes<AudioClip>},
    {AssetKind::kSkeletonData, typeid(SkeletonData), DecodeSkeletonData},
    {AssetKind::kBundleManifest, typeid(BundleManifest), DecodeManifest},
};

// The search is by kind, not by position, so rows may stand in any order, but a new AssetKind
// without a row throws here. So does a number that a bundle holds and the enum lacks.
const Decoder& DecoderOf(AssetKind kind) {
  const auto found = std::ranges::find(kDecoders, kind, &Decoder::kind);
  if (found == std::end(kDecoders)) throw Error("unknown kind of asset {}", static_cast<int>(kind));
  return *found;
}

}  // namespace

bool LoadsAs(AssetKind kind, const std::type_info& type) {
  // Asset and Texture are answered before the table is searched, so an unknown kind does not throw
  // for them.
  if (type == typeid(Asset)) return true;
  // The row for pictures names Sprite, so Texture needs this case of its own.
  if (type == typeid(Texture)) return kind == AssetKind::kPicture;
  return type == DecoderOf(kind).type;
}

std::shared_ptr<Asset> DecodeAsset(AssetKind kind, StoredAsset stored, AssetLinks& links) {
  return DecoderOf(kind).decode(std::move(stored), links);
}

}  // namespace glamlet
