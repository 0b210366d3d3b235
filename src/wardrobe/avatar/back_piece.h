// A pair of wings: a skeleton of its own that rides on a body's back. It is drawn wherever that
// back is, however the body is placed, scaled, tinted or posed, and not where its own object lies.
#pragma once

#include "engine/skeleton/skeleton_graphic.h"

namespace glamlet {

class BackPiece : public SkeletonGraphic {
 public:
  explicit BackPiece(SkeletonGraphic& body) : body_(body) {}

  void Draw(DrawList& list, const View& view) override;

 private:
  // From the body's rest pose to the canvas, for whatever is fixed to her back.
  Affine BackToCanvas() const;

  Ref<SkeletonGraphic> body_;
};

}  // namespace glamlet
