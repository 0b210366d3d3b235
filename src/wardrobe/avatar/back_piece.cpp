/*
 * Draws the wings with the canvas transform of the body's chest bone in its current pose, in place
 * of the one in the view.
 */
#include "wardrobe/avatar/back_piece.h"

namespace glamlet {
namespace {

constexpr char kBackBone[] = "chest";

}  // namespace

void BackPiece::Draw(DrawList& list, const View& view) {
  if (!body_ || !body_->running()) return;
  SetColor(body_->color());
  View on_her_back = view;
  on_her_back.to_canvas = BackToCanvas();
  SkeletonGraphic::Draw(list, on_her_back);
}

Affine BackPiece::BackToCanvas() const {
  const Affine body_to_canvas = body_->object().ToCanvas();
  const SkeletonData& data = *body_->skeleton().data();
  const std::optional<size_t> back = data.FindBone(kBackBone);
  // A body without that bone carries the wings at its own origin.
  if (!back) return body_to_canvas;
  return body_to_canvas * data.PlaceBones(body_->track().CurrentPose())[*back];
}

}  // namespace glamlet
