// One layer of a live skeleton: the attachment that it shows, and a tint.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/skeleton/skeleton_data.h"

namespace glamlet {

struct Vertex;

class Slot {
 public:
  // Starts with the set-up attachment.
  Slot(const SkeletonData& skeleton, size_t index);

  const std::string& name() const { return skeleton_->slots[index_].name; }

  const AttachmentPtr& attachment() const { return attachment_; }
  // Null clears the slot. Throws, changing nothing, when the attachment needs a bone that this
  // skeleton lacks.
  void SetAttachment(AttachmentPtr attachment);

  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  // Fills in a vertex for each point of the attachment, given the places of the skeleton's bones.
  void Bend(std::span<const Affine> bones, uint32_t packed_color, std::span<Vertex> vertices) const;

 private:
  const SkeletonData* skeleton_;
  size_t index_;
  AttachmentPtr attachment_;
  std::vector<size_t> bones_;  // The skeleton's index for each of the attachment's bones.
  Color color_ = kWhite;
};

}  // namespace glamlet
