// Hides whatever of its object and the objects below it lies outside the object's rectangle, from
// the eye and from touch. The cut is upright, even when the object is rotated.
//
//   clip:                    no settings
#pragma once

#include "engine/ui/visual.h"

namespace glamlet {

class Clip : public Copyable<Clip, Visual> {
 public:
  void Affect(View& view) const override {
    view.clip = view.clip.Intersection(view.to_canvas.Bounds(view.rect));
  }
};

}  // namespace glamlet
