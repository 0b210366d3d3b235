/*
 * Finds the parts of a skeleton by name and turns a pose into one transform for each bone. A
 * lookup goes through the list and takes the first match. PlaceBones makes a single pass in which
 * each bone builds on its parent's result, so parents must come before their children.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>

#include "engine/core/error.h"

namespace glamlet {
namespace {

template <class T>
std::optional<size_t> IndexOf(const std::vector<T>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &T::name);
  if (found == items.end()) return std::nullopt;
  return found - items.begin();
}

}  // namespace

std::optional<size_t> SkeletonData::FindBone(std::string_view name) const {
  return IndexOf(bones, name);
}

std::optional<size_t> SkeletonData::FindSlot(std::string_view name) const {
  return IndexOf(slots, name);
}

const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view name) const {
  const std::optional<size_t> index = IndexOf(animations, name);
  return index ? &animations[*index] : nullptr;
}

const SkeletonAnimation& SkeletonData::GetAnimation(std::string_view name) const {
  const SkeletonAnimation* animation = FindAnimation(name);
  if (!animation) throw Error("The skeleton '{}' has no animation '{}'", path(), name);
  return *animation;
}

Pose SkeletonData::RestPose() const {
  Pose pose(bones.size(), slots.size());
  for (size_t slot = 0; slot < slots.size(); ++slot) {
    if (slots[slot].hidden) pose[pose.OpacityChannel(slot)] = 0;
  }
  return pose;
}

std::vector<Affine> SkeletonData::PlaceBones(const Pose& pose) const {
  std::vector<Affine> placed(bones.size());
  // What children inherit. It differs from `placed` only for a bone that foreshortens, whose own
  // scale is left out.
  std::vector<Affine> handed_down(bones.size());
  for (size_t i = 0; i < bones.size(); ++i) {
    const BoneData& bone = bones[i];
    const bool is_root = bone.parent == BoneData::kNoParent;
    Affine joint = is_root ? Affine() : handed_down[bone.parent];
    const Vec2 moved_pivot = bone.pivot + pose.move(i);
    // The joint goes through the parent's full transform, scale included. If a foreshortening
    // parent with its pivot at 0 is scaled to 0.5, a child's pivot at 10 lands at 5, while the
    // child keeps its size.
    joint.origin = is_root ? moved_pivot : placed[bone.parent] * moved_pivot;

    const auto about_pivot = [&](Vec2 scale) {
      // Works from right to left: the rest pivot moves to the origin, scale and turn apply there,
      // and the joint carries the result to its place.
      return joint * Affine::From({0, 0}, pose.turn(i), scale) * Affine{.origin = -bone.pivot};
    };
    placed[i] = about_pivot(pose.scale(i));
    handed_down[i] = bone.foreshortens ? about_pivot({1, 1}) : placed[i];
  }
  return placed;
}

}  // namespace glamlet
