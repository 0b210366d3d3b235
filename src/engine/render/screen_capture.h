// Pictures of the scene as it stands, drawn at the screen's full size however small the window is.
#pragma once

#include "engine/render/bitmap.h"

namespace glamlet {

// Both give kRgb. `area` is in screen pixels from the bottom left; it throws when that is empty or
// reaches beyond the screen.
Bitmap CaptureScreen();
Bitmap CaptureScreen(const PixelRect& area);

}  // namespace glamlet
