// Looks at what the renderer has drawn:
//
//   const Bitmap shot = CaptureScreen();
//   EXPECT_THAT(ColorAt(shot, {0, 100}), IsColor("#f00"));
#pragma once

#include <ostream>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/core/color.h"
#include "engine/render/screen_capture.h"

namespace glamlet {

// The colour at a point of the canvas, in a capture of the whole screen.
Color ColorAt(const Bitmap& shot, Vec2 canvas_point);
// Matches a colour as Color::Parse reads it, give or take the rounding of a GPU.
testing::Matcher<Color> IsColor(std::string_view text);
// The smallest rectangle around all pixels of that colour, counted from the bottom left.
PixelRect BoundsOf(const Bitmap& shot, std::string_view color);

void PrintTo(Color color, std::ostream* out);
void PrintTo(const PixelRect& rect, std::ostream* out);

}  // namespace glamlet
