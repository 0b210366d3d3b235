// The desktop window. It shows the phone's screen scaled to fit, and passes on what the mouse, a
// finger and the keyboard do there as the phone would report it.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

namespace glamlet {

class Window {
 public:
  // Opens the renderer in it. Throws when there is no display.
  explicit Window(const std::string& title);
  Window(const Window&) = delete;
  ~Window();

  static bool is_open() { return is_open_; }

  // Reports everything that has happened to Input and Focus.
  void HandleEvents();
  // Sleeps until something happens, or for that long.
  void WaitForEvent(double seconds) const;
  bool close_requested() const { return close_requested_; }
  // True when what it shows was lost, by uncovering or resizing it.
  bool needs_repaint() const { return needs_repaint_; }

  void ShowScene();
  void ShowColor(Color color);

 private:
  void Handle(const SDL_Event& event);
  void HandleChange(const SDL_WindowEvent& change);
  void FollowKeyboardHolder();
  void Present();

  // Window points count from the top left. On a dense display one is several pixels.
  PixelSize SizeInPoints() const;
  PixelSize SizeInPixels() const;
  // Where the screen lies in the window, in pixels from the bottom left.
  PixelRect Viewport() const;
  Affine PointsToScreen() const;

  static inline bool is_open_ = false;

  SDL_Window* window_;
  bool close_requested_ = false;
  bool needs_repaint_ = true;
};

}  // namespace glamlet
