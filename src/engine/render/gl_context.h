// An OpenGL ES 3 context with the window that it draws into, current on the thread that made it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.h"

struct SDL_Window;

namespace glamlet {

class GlContext {
 public:
  // Needs no display. Draw into an OffscreenTarget.
  static std::unique_ptr<GlContext> Offscreen();
  // In a resizable window that is still hidden. Throws when there is no display.
  static std::unique_ptr<GlContext> InWindow(const std::string& title, PixelSize size);

  GlContext(const GlContext&) = delete;
  ~GlContext();

  SDL_Window* window() const { return window_; }

 private:
  // Takes over the video system, which the caller has started.
  GlContext() = default;
  static std::unique_ptr<GlContext> Open(const std::string& title, PixelSize size, unsigned flags);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace glamlet
