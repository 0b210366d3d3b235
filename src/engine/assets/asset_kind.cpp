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
AssetPtr FromBytes(std::string bytes, AssetLinks&) {
  return std::make_shared<T>(std::move(bytes));
}

AssetPtr DecodeData(std::string bytes, AssetLinks&) {
  return std::make_shared<DataAsset>(Json::parse(bytes));
}

AssetPtr DecodePicture(std::string bytes, AssetLinks&) {
  const auto header = ByteReader(bytes).Read<PictureHeader>();
  bytes.erase(0, sizeof header);
  return std::make_shared<Sprite>(Texture::FromWebp(std::move(bytes)), header.size, header.slice);
}

AssetPtr DecodeTemplate(std::string bytes, AssetLinks& links) {
  return std::make_shared<Template>(Json::parse(bytes), links);
}

AssetPtr DecodeMaterial(std::string bytes, AssetLinks&) {
  return std::make_shared<Material>(static_cast<Shader>(ByteReader(bytes).Read<uint8_t>()));
}

AssetPtr DecodeSkeletonData(std::string bytes, AssetLinks&) { return DecodeSkeleton(bytes); }

AssetPtr DecodeManifest(std::string bytes, AssetLinks&) {
  return std::make_shared<BundleManifest>(Json::parse(bytes).get<BundleManifest::Dependencies>());
}

struct Decoder {
  AssetKind kind;
  const std::type_info& type;
  AssetPtr (*decode)(std::string bytes, AssetLinks& links);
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

const Decoder& DecoderOf(AssetKind kind) {
  const auto found = std::ranges::find(kDecoders, kind, &Decoder::kind);
  if (found == std::end(kDecoders)) throw Error("unknown kind of asset {}", static_cast<int>(kind));
  return *found;
}

}  // namespace

bool LoadsAs(AssetKind kind, const std::type_info& type) {
  if (type == typeid(Asset)) return true;
  if (type == typeid(Texture)) return kind == AssetKind::kPicture;
  return type == DecoderOf(kind).type;
}

std::shared_ptr<Asset> DecodeAsset(AssetKind kind, std::string bytes, AssetLinks& links) {
  return DecoderOf(kind).decode(std::move(bytes), links);
}

}  // namespace glamlet
