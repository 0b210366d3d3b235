/*
 * Holds what one slot shows and bends its mesh to the bones. SetAttachment looks bone names up
 * once, so that Bend gets from a point's bone number to the skeleton's bone by index alone.
 */
#include "engine/skeleton/slot.h"

#include "engine/core/error.h"
#include "engine/render/draw_list.h"

namespace glamlet {

Slot::Slot(const SkeletonData& skeleton, size_t index) : skeleton_(&skeleton), index_(index) {
  SetAttachment(skeleton.slots[index].attachment);
}

void Slot::SetAttachment(AttachmentPtr attachment) {
  std::vector<size_t> bones;
  if (attachment) {
    for (const std::string& bone_name : attachment->bone_names) {
      const std::optional<size_t> bone = skeleton_->FindBone(bone_name);
      if (!bone) throw Error("The attachment for slot '{}' needs a bone '{}'", name(), bone_name);
      bones.push_back(*bone);
    }
  }
  bones_ = std::move(bones);
  attachment_ = std::move(attachment);
}

void Slot::Bend(std::span<const Affine> bones, uint32_t packed_color,
                std::span<Vertex> vertices) const {
  auto vertex = vertices.begin();
  for (const Attachment::Point& point : attachment_->points) {
    Vec2 position{0, 0};
    // The first weight of 0 ends the loop, so used influences must come first. Weights 0.75 and
    // 0.25 on bones that put the point at x 4 and 8 give 5.
    for (size_t i = 0; i < Attachment::kMaxInfluences && point.weights[i] > 0; ++i) {
      position += bones[bones_[point.bones[i]]] * point.position * point.weights[i];
    }
    *vertex++ = {position, point.uv, packed_color};
  }
}

}  // namespace glamlet
