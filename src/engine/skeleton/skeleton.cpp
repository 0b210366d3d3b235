/*
 * Dresses shared skeleton data with slots of its own and draws them. Draw places the bones for the
 * pose, takes them on to the canvas, and has each visible slot bend its mesh into the room that
 * the draw list gives it. Slots are made in the order of the data, so one index fits the data, the
 * pose and the slots here.
 */
#include "engine/skeleton/skeleton.h"

#include <glm/geometric.hpp>

namespace glamlet {
namespace {

// In the rest pose, so that a limb keeps one level of its texture however it bends.
float TexelsPerUnit(const Attachment& mesh) {
  // Without a texture or an edge to measure, the density is 0.
  if (!mesh.texture || mesh.triangles.size() < 2) return 0;
  const Attachment::Point &from = mesh.points[mesh.triangles[0]],
                          &to = mesh.points[mesh.triangles[1]];
  const Vec2 texels = (to.uv - from.uv) * Vec2(mesh.texture->size());
  // The first edge stands for the whole mesh: 100 texels over 50 units give 2.
  return glm::length(texels) / glm::distance(from.position, to.position);
}

}  // namespace

Skeleton::Skeleton(SkeletonDataPtr data) : data_(std::move(data)) {
  slots_.reserve(data_->slots.size());
  for (size_t i = 0; i < data_->slots.size(); ++i) slots_.emplace_back(*data_, i);
}

Slot* Skeleton::FindSlot(std::string_view name) {
  const std::optional<size_t> index = data_->FindSlot(name);
  return index ? &slots_[*index] : nullptr;
}

void Skeleton::Draw(DrawList& list, const Pose& pose, const Affine& to_canvas, Brush brush,
                    Color tint) const {
  std::vector<Affine> bones = data_->PlaceBones(pose);
  for (Affine& bone : bones) bone = to_canvas * bone;
  // Turns texels per skeleton unit into texels per canvas unit: a density of 2 under a doubling
  // transform becomes 1.
  const float scale = glm::length(to_canvas.y_axis);

  for (size_t i = 0; i < slots_.size(); ++i) {
    const Slot& slot = slots_[i];
    const Color color = slot.color() * tint * kWhite.WithAlpha(pose.opacity(i));
    if (!slot.attachment() || color.a <= 0) continue;

    const Attachment& mesh = *slot.attachment();
    brush.texture = mesh.texture.get();
    slot.Bend(bones, PackColor(color),
              list.AddMesh(brush, TexelsPerUnit(mesh) / scale, mesh.points.size(), mesh.triangles));
  }
}

}  // namespace glamlet
