/*
 * Checks the area, draws the whole scene into a temporary target of the screen's size, and reads
 * back only the part asked for.
 */
#include "engine/render/screen_capture.h"

#include "engine/core/error.h"
#include "engine/render/offscreen_target.h"
#include "engine/render/renderer.h"
#include "engine/scene/screen.h"

namespace glamlet {
namespace {

bool IsOnScreen(const PixelRect& area) {
  // On a screen 1920 wide, an area starting at 1900 has room for 20 pixels, so a width of 21 is
  // refused.
  const PixelSize room = Screen::size() - area.min;
  return area.min.x >= 0 && area.min.y >= 0 && area.size.x > 0 && area.size.y > 0 &&
         area.size.x <= room.x && area.size.y <= room.y;
}

}  // namespace

Bitmap CaptureScreen() { return CaptureScreen({.size = Screen::size()}); }

Bitmap CaptureScreen(const PixelRect& area) {
  if (!IsOnScreen(area)) {
    throw Error("Cannot capture {}x{} pixels at ({}, {}) of a {}x{} screen", area.size.x,
                area.size.y, area.min.x, area.min.y, Screen::width(), Screen::height());
  }
  // Get may have to open the context, which the target needs.
  Renderer& renderer = Renderer::Get();
  const OffscreenTarget target(Screen::size());
  renderer.Draw({.size = Screen::size()});
  return target.Read(area);
}

}  // namespace glamlet
