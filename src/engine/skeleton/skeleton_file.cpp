#include "engine/skeleton/skeleton_file.h"

#include <algorithm>
#include <span>

#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/core/json.h"

namespace glamlet {
namespace {

void Require(bool condition, std::string_view what) {
  if (!condition) throw Error("The skeleton data has a bad {}", what);
}

template <class Items>
Json ToBlob(const Items& items) {
  const auto* first = reinterpret_cast<const uint8_t*>(items.data());
  return Json::binary({first, first + std::span(items).size_bytes()});
}

template <class Items>
Items FromBlob(const Json& json) {
  constexpr size_t kItemSize = sizeof(typename Items::value_type);
  const std::vector<uint8_t>& bytes = json.get_binary();
  Require(bytes.size() % kItemSize == 0, "array");
  Items items;
  items.resize(bytes.size() / kItemSize);
  std::ranges::copy(bytes, reinterpret_cast<uint8_t*>(items.data()));
  return items;
}

Json Encode(const BoneData& bone) {
  return {{"name", bone.name},
          {"parent", bone.parent},
          {"x", bone.pivot.x},
          {"y", bone.pivot.y},
          {"foreshortens", bone.foreshortens}};
}

Json Encode(const SlotData& slot) {
  Json json = {{"name", slot.name}, {"hidden", slot.hidden}};
  if (slot.attachment) {
    json["mesh"] = {{"bones", slot.attachment->bone_names},
                    {"points", ToBlob(slot.attachment->points)},
                    {"triangles", ToBlob(slot.attachment->triangles)}};
  }
  return json;
}

Json Encode(const SkeletonAnimation& animation) {
  Json timelines = Json::array();
  for (const auto& [channel, keys] : animation.timelines) {
    timelines.push_back(Json::array({channel, ToBlob(keys)}));
  }
  return {{"name", animation.name}, {"duration", animation.duration}, {"timelines", timelines}};
}

template <class T>
Json Encode(const std::vector<T>& items) {
  Json list = Json::array();
  for (const T& item : items) list.push_back(Encode(item));
  return list;
}

BoneData DecodeBone(const Json& json, int index) {
  BoneData bone{json.at("name"), json.at("parent"),
                Vec2(json.at("x").get<float>(), json.at("y").get<float>()),
                json.at("foreshortens")};
  Require(bone.parent >= BoneData::kNoParent && bone.parent < index, "parent bone");
  return bone;
}

AttachmentPtr DecodeMesh(const Json& json, const TexturePtr& atlas) {
  auto mesh = std::make_shared<Attachment>();
  mesh->texture = atlas;
  json.at("bones").get_to(mesh->bone_names);
  mesh->points = FromBlob<std::vector<Attachment::Point>>(json.at("points"));
  mesh->triangles = FromBlob<std::vector<uint16_t>>(json.at("triangles"));
  for (const Attachment::Point& point : mesh->points) {
    Require(std::ranges::max(point.bones) < mesh->bone_names.size(), "weight");
  }
  for (const uint16_t corner : mesh->triangles) Require(corner < mesh->points.size(), "triangle");
  return mesh;
}

SkeletonAnimation DecodeAnimation(const Json& json, size_t channel_count) {
  SkeletonAnimation animation{json.at("name"), json.at("duration")};
  Require(animation.duration > 0, "duration");
  for (const Json& entry : json.at("timelines")) {
    SkeletonAnimation::Timeline timeline{
        entry.at(0), FromBlob<std::vector<SkeletonAnimation::Key>>(entry.at(1))};
    Require(timeline.channel < channel_count && !timeline.keys.empty(), "timeline");
    animation.timelines.push_back(std::move(timeline));
  }
  return animation;
}

}  // namespace

std::string EncodeSkeleton(const SkeletonData& data, std::string_view atlas_webp) {
  const Json json = {{"bones", Encode(data.bones)},
                     {"slots", Encode(data.slots)},
                     {"animations", Encode(data.animations)},
                     {"mix", data.mix_seconds},
                     {"atlas", ToBlob(atlas_webp)}};
  std::string bytes;
  Json::to_cbor(json, bytes);
  return bytes;
}

SkeletonDataPtr DecodeSkeleton(std::string_view bytes) {
  const Json json = Json::from_cbor(bytes);
  const TexturePtr atlas = Texture::FromWebp(FromBlob<std::string>(json.at("atlas")));

  auto data = std::make_shared<SkeletonData>();
  data->mix_seconds = json.at("mix");
  for (const Json& bone : json.at("bones")) {
    data->bones.push_back(DecodeBone(bone, static_cast<int>(data->bones.size())));
  }
  for (const Json& slot : json.at("slots")) {
    const AttachmentPtr mesh = slot.contains("mesh") ? DecodeMesh(slot["mesh"], atlas) : nullptr;
    data->slots.push_back({slot.at("name"), mesh, slot.at("hidden")});
  }
  const size_t channel_count = data->RestPose().size();
  for (const Json& animation : json.at("animations")) {
    data->animations.push_back(DecodeAnimation(animation, channel_count));
  }
  return data;
}

}  // namespace glamlet
