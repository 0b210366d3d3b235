// An SVG drawing that can be rendered to pixels. One thread at a time may use each.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"

using RsvgHandle = struct _RsvgHandle;

namespace glamlet {

class Svg {
 public:
  // The drawing cannot refer to other files. `style_sheet` is CSS that applies to all of it.
  // Throws when the text is not SVG or has no viewBox.
  explicit Svg(std::string_view text, std::string_view style_sheet = {});

  // In the drawing's own units, with y pointing down.
  const Rect& view_box() const { return view_box_; }

  // Renders `area` of the drawing, stretched over `pixels`, as kRgba. With an `id`, only that
  // element is drawn. `corner_radius` rounds the result's corners, in pixels.
  Bitmap Render(const Rect& area, PixelSize pixels, const std::string& id = {},
                float corner_radius = 0) const;

 private:
  std::unique_ptr<RsvgHandle, void (*)(void*)> handle_;
  Rect view_box_;
};

}  // namespace glamlet
