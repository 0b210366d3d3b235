// The asset behind a skeleton: its bones, its slots with their set-up attachments, and its
// animations. A garment is one too, with only the slots that it fills.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/skeleton/attachment.h"
#include "engine/skeleton/skeleton_animation.h"

namespace glamlet {

struct BoneData {
  static constexpr int kNoParent = -1;

  std::string name;
  int parent = kNoParent;  // Comes earlier in the list.
  Vec2 pivot{0, 0};        // In the rest pose.
  // Its scale carries its children's joints along but does not scale the children: a limb that
  // points towards the viewer gets shorter, and the hand on it does not.
  bool foreshortens = false;
};

struct SlotData {
  std::string name;
  AttachmentPtr attachment;  // The set-up attachment, or null.
  bool hidden = false;       // Until an animation shows it.
};

struct SkeletonData : Asset {
  std::optional<size_t> FindBone(std::string_view name) const;
  std::optional<size_t> FindSlot(std::string_view name) const;
  // Null when there is none of that name.
  const SkeletonAnimation* FindAnimation(std::string_view name) const;
  // Throws when there is none of that name.
  const SkeletonAnimation& GetAnimation(std::string_view name) const;

  Pose RestPose() const;
  // For each bone, the transform that takes what it holds from the rest pose to `pose`.
  std::vector<Affine> PlaceBones(const Pose& pose) const;

  std::vector<BoneData> bones;
  std::vector<SlotData> slots;  // Back to front.
  std::vector<SkeletonAnimation> animations;
  float mix_seconds = 0;  // How long one animation takes to blend into the next.
};

using SkeletonDataPtr = std::shared_ptr<SkeletonData>;

}  // namespace glamlet
