// A picture on the GPU that takes all drawing, in the window's place, for as long as it exists.
#pragma once

#include "engine/render/bitmap.h"

namespace glamlet {

class OffscreenTarget {
 public:
  // Needs a current GL context. Throws when the GPU cannot hold that size.
  explicit OffscreenTarget(PixelSize size);
  OffscreenTarget(const OffscreenTarget&) = delete;
  ~OffscreenTarget() { Release(); }

  // Waits for the drawing, and gives that part of it as kRgb.
  Bitmap Read(const PixelRect& area) const;

 private:
  void Release();

  unsigned framebuffer_ = 0;
  unsigned pixels_ = 0;
  int previous_framebuffer_ = 0;
};

}  // namespace glamlet
