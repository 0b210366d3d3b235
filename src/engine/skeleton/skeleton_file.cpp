/*
 * Turns skeleton data into a flat run of bytes and back. Bones, slots, timelines and animations
 * each have a Write and a Read function, and since the bytes name no fields, both must go through
 * the same fields in the same order and types. DecodeSkeleton reads from front to back through one
 * ByteReader. Mesh indexes are checked as each slot comes in; parents and timelines wait until the
 * whole skeleton is there.
 */
#include "engine/skeleton/skeleton_file.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "engine/assets/byte_stream.h"
#include "engine/core/error.h"

namespace glamlet {
namespace {

void Require(bool condition, std::string_view what) {
  if (!condition) throw Error("The skeleton data has a bad {}", what);
}

bool ReadFlag(ByteReader& in) { return in.Read<uint8_t>() != 0; }

template <class T, class WriteItem>
void WriteList(ByteWriter& out, const std::vector<T>& items, WriteItem write) {
  // The count comes first, in 32 bits, and both ReadList and ReadPlainList rely on that.
  out.Write<uint32_t>(items.size());
  for (const T& item : items) std::invoke(write, out, item);
}

// The list grows as it is read, so a damaged count cannot ask for more memory than there are bytes.
template <class ReadItem>
auto ReadList(ByteReader& in, ReadItem read) {
  std::vector<std::invoke_result_t<ReadItem, ByteReader&>> items;
  for (auto count = in.Read<uint32_t>(); count > 0; --count) items.push_back(std::invoke(read, in));
  return items;
}

// Keys and mesh points are most of a skeleton's bytes, and reading them one at a time into a
// growing list was most of the frame that set up a character. The count is checked against the
// bytes that are left before any memory is asked for.
template <class T>
requires std::is_trivially_copyable_v<T> std::vector<T> ReadPlainList(ByteReader& in) {
  const auto count = in.Read<uint32_t>();
  // The size is worked out in size_t, because 32 bits could wrap: 2^31 corners of two bytes make
  // 2^32 bytes, which would come out as 0.
  const std::string_view bytes = in.Take(size_t{count} * sizeof(T));
  std::vector<T> items(count);
  // An empty vector may give a null pointer, which memcpy must not be handed even for no bytes.
  if (count > 0) std::memcpy(static_cast<void*>(items.data()), bytes.data(), bytes.size());
  return items;
}

void WriteBone(ByteWriter& out, const BoneData& bone) {
  out.WriteString(bone.name);
  out.Write(bone.parent);
  out.Write(bone.pivot);
  out.Write(bone.foreshortens);
}

BoneData ReadBone(ByteReader& in) {
  // Braces evaluate their items from left to right, so the reads follow WriteBone's order. The
  // arguments of a call in parentheses have no fixed order.
  return {in.ReadString(), in.Read<int>(), in.Read<Vec2>(), ReadFlag(in)};
}

void WriteSlot(ByteWriter& out, const SlotData& slot) {
  out.WriteString(slot.name);
  out.Write(slot.hidden);
  // Tells ReadSlot whether a mesh follows. The texture is not written, because ReadSlot gives each
  // mesh the one atlas.
  out.Write(slot.attachment != nullptr);
  if (!slot.attachment) return;
  WriteList(out, slot.attachment->bone_names, &ByteWriter::WriteString);
  WriteList(out, slot.attachment->points, &ByteWriter::Write<Attachment::Point>);
  WriteList(out, slot.attachment->triangles, &ByteWriter::Write<uint16_t>);
}

SlotData ReadSlot(ByteReader& in, const TexturePtr& atlas) {
  SlotData slot{.name = in.ReadString(), .hidden = ReadFlag(in)};
  if (!ReadFlag(in)) return slot;
  Attachment mesh{atlas, ReadList(in, &ByteReader::ReadString),
                  ReadPlainList<Attachment::Point>(in), ReadPlainList<uint16_t>(in)};
  for (const Attachment::Point& point : mesh.points) {
    // Slot::Bend later uses these numbers as indexes without a check. With two bone names, 0 and 1
    // pass and 2 throws, even where its weight is 0.
    Require(std::ranges::max(point.bones) < mesh.bone_names.size(), "weight");
  }
  for (const uint16_t corner : mesh.triangles) Require(corner < mesh.points.size(), "triangle");
  slot.attachment = std::make_shared<Attachment>(std::move(mesh));
  return slot;
}

void WriteTimeline(ByteWriter& out, const SkeletonAnimation::Timeline& timeline) {
  out.Write(timeline.channel);
  WriteList(out, timeline.keys, &ByteWriter::Write<SkeletonAnimation::Key>);
}

SkeletonAnimation::Timeline ReadTimeline(ByteReader& in) {
  return {in.Read<uint32_t>(), ReadPlainList<SkeletonAnimation::Key>(in)};
}

void WriteAnimation(ByteWriter& out, const SkeletonAnimation& animation) {
  out.WriteString(animation.name);
  out.Write(animation.duration);
  WriteList(out, animation.timelines, WriteTimeline);
}

SkeletonAnimation ReadAnimation(ByteReader& in) {
  return {in.ReadString(), in.Read<float>(), ReadList(in, ReadTimeline)};
}

void CheckBonesAndAnimations(const SkeletonData& data) {
  for (int i = 0; i < std::ssize(data.bones); ++i) {
    // A parent must stand before its child: bone 3 may hang from 0, 1 or 2, but not from itself or
    // a later bone, so no loop can form.
    Require(data.bones[i].parent >= BoneData::kNoParent && data.bones[i].parent < i, "parent bone");
  }
  const size_t channels = data.RestPose().size();
  for (const SkeletonAnimation& animation : data.animations) {
    // Track::Advance takes a remainder by the duration when it loops, and by 0 that gives NaN.
    Require(animation.duration > 0, "duration");
    for (const auto& [channel, keys] : animation.timelines) {
      Require(channel < channels && !keys.empty(), "timeline");
    }
  }
}

}  // namespace

std::string EncodeSkeleton(const SkeletonData& data, const PackedPicture::Header& atlas) {
  ByteWriter out;
  out.Write(atlas);
  out.Write(data.mix_seconds);
  WriteList(out, data.bones, WriteBone);
  WriteList(out, data.slots, WriteSlot);
  WriteList(out, data.animations, WriteAnimation);
  return out.bytes();
}

SkeletonDataPtr DecodeSkeleton(std::string_view bytes, Annexes atlas_levels) {
  ByteReader in(bytes);
  const TexturePtr atlas =
      Texture::FromPacked(in.Read<PackedPicture::Header>(), std::move(atlas_levels));
  auto data = std::make_shared<SkeletonData>();
  data->mix_seconds = in.Read<float>();
  data->bones = ReadList(in, ReadBone);
  data->slots = ReadList(in, [&](ByteReader& slot) { return ReadSlot(slot, atlas); });
  data->animations = ReadList(in, ReadAnimation);
  CheckBonesAndAnimations(*data);
  return data;
}

}  // namespace glamlet
