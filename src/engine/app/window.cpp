/*
 * Connects an SDL window with the engine in both directions. Events are drained from SDL's queue,
 * their positions are converted to screen coordinates, and Input and Focus are told. Drawing uses
 * the same viewport that the conversion is built from, so a press lands on what is seen under it.
 * The viewport is computed from the window's present size at each use, so a resize leaves nothing
 * to update.
 */
#include "engine/app/window.h"

#include <algorithm>
#include <optional>

#include <SDL.h>
#include <glm/common.hpp>

#include "engine/render/renderer.h"
#include "engine/scene/focus.h"
#include "engine/scene/screen.h"
#include "engine/ui/input.h"

namespace glamlet {
namespace {

// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.9f;
constexpr PixelSize kSmallestSize{180, 240};
constexpr int kMillisecondsPerSecond = 1000;

// The largest size of the screen's shape that fits into `room`.
PixelSize FitScreenInto(Vec2 room) {
  const Vec2 screen = Screen::size();
  // The tighter side decides: a screen of 540 by 960 in a room of 1000 by 864 has ratios of 1.85
  // and 0.9, and becomes 486 by 864. At least one pixel is kept per side, because PointsToScreen
  // divides by this size.
  const float scale = std::min(room.x / screen.x, room.y / screen.y);
  return glm::max(PixelSize(glm::round(screen * scale)), 1);
}

void SizeForDesktop(SDL_Window* window) {
  // SDL gives a negative index when it cannot tell the display; the first one is used then.
  const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(display, &desktop) != 0) return;
  const PixelSize size = FitScreenInto(Vec2(desktop.w, desktop.h) * kShareOfDesktop);
  // The size comes before the position, since centering depends on it.
  SDL_SetWindowSize(window, size.x, size.y);
  const int centered = SDL_WINDOWPOS_CENTERED_DISPLAY(display);
  SDL_SetWindowPosition(window, centered, centered);
}

std::optional<EditKey> EditKeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_BACKSPACE:
      return EditKey::kBackspace;
    case SDLK_DELETE:
      return EditKey::kDelete;
    case SDLK_LEFT:
      return EditKey::kLeft;
    case SDLK_RIGHT:
      return EditKey::kRight;
    case SDLK_HOME:
      return EditKey::kHome;
    case SDLK_END:
      return EditKey::kEnd;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return EditKey::kEnter;
    default:
      return std::nullopt;
  }
}

}  // namespace

// The window opens at half the screen's size only as a start. SizeForDesktop can choose better
// once SDL knows which display it is on.
Window::Window(const std::string& title)
    : window_(Renderer::Open(GlContext::InWindow(title, Screen::size() / 2)).window()) {
  is_open_ = true;
  // The click that brings the window to the front also counts as a press in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_StopTextInput();
  SDL_GL_SetSwapInterval(1);
  SDL_SetWindowMinimumSize(window_, kSmallestSize.x, kSmallestSize.y);
  SizeForDesktop(window_);
  SDL_ShowWindow(window_);
}

Window::~Window() {
  // Cleared first, so that whatever asks while the renderer closes already finds no window.
  is_open_ = false;
  Renderer::Close();
}

void Window::HandleEvents() {
  FollowKeyboardHolder();
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::WaitForEvent(double seconds) const {
  // With no event to fill in, SDL leaves what arrived in the queue, where HandleEvents finds it.
  SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * kMillisecondsPerSecond));
}

void Window::ShowScene() {
  Renderer::Get().Draw(Viewport());
  Present();
}

void Window::ShowColor(Color color) {
  Renderer::Get().Clear(color);
  Present();
}

// SDL reports the first finger on a touch screen as the left mouse button, and drops the others.
void Window::Handle(const SDL_Event& event) {
  const auto at = [this](int x, int y) { return PointsToScreen() * Vec2(x, y); };
  switch (event.type) {
    case SDL_QUIT:
      close_requested_ = true;
      break;
    case SDL_WINDOWEVENT:
      HandleChange(event.window);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) Input::Press(at(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) {
        Input::Release(at(event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      Input::Move(at(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      // Both axes become one: a sideways scroll to the right counts like one downwards, so an x of
      // 1 with a y of 0 gives -1.
      Input::Wheel(at(event.wheel.mouseX, event.wheel.mouseY),
                   event.wheel.preciseY - event.wheel.preciseX);
      break;
    case SDL_TEXTINPUT:
      Input::Type(event.text.text);
      break;
    case SDL_KEYDOWN:
      if (const auto key = EditKeyOf(event.key.keysym.sym)) Input::Key(*key);
      break;
  }
}

void Window::HandleChange(const SDL_WindowEvent& change) {
  switch (change.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      Focus::SetWindowFocused(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The release may happen outside the window and never be reported, so a press in progress is
      // given up here.
      Input::Cancel();
      Focus::SetWindowFocused(false);
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      needs_repaint_ = true;
      break;
  }
}

// Text entry brings up input methods and on-screen keyboards, so it is on only for a field.
void Window::FollowKeyboardHolder() {
  const Ref<TouchTarget> holder = Input::keyboard_holder();
  // Nothing to do while SDL's text input already matches whether there is a holder.
  if (static_cast<bool>(holder) == static_cast<bool>(SDL_IsTextInputActive())) return;
  if (!holder) return SDL_StopTextInput();

  const Rect on_canvas = holder->object().ToCanvas().Bounds(holder->object().rect());
  // The way back from the screen to window points turns y over, so the corners swap top and
  // bottom; Bounds puts them in order again. SDL uses the rectangle to place the input method's
  // own windows beside the field.
  const Rect field = PointsToScreen().Inverse().Bounds(
      {Screen::FromCanvas(on_canvas.min), Screen::FromCanvas(on_canvas.max)});
  const PixelSize corner = field.min, size = field.size();
  const SDL_Rect kept_clear{corner.x, corner.y, size.x, size.y};
  SDL_StartTextInput();
  SDL_SetTextInputRect(&kept_clear);
}

void Window::Present() {
  SDL_GL_SwapWindow(window_);
  needs_repaint_ = false;
}

PixelSize Window::SizeInPoints() const {
  PixelSize size;
  SDL_GetWindowSize(window_, &size.x, &size.y);
  return size;
}

PixelSize Window::SizeInPixels() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

PixelRect Window::Viewport() const {
  const PixelSize room = SizeInPixels();
  const PixelSize size = FitScreenInto(room);
  // The bars on opposite sides are equal: 486 pixels in a width of 1000 start at 257.
  return {(room - size) / 2, size};
}

// Goes from points to pixels, turning y to count from the bottom, then moves the viewport's corner
// to zero and scales to the screen. For a window of 270 by 480 points with 540 by 960 pixels and a
// screen of 1080 by 1920, density and zoom are both 2: the point (10, 20) is the pixel (20, 920)
// and lands at (40, 1840).
Affine Window::PointsToScreen() const {
  const PixelRect viewport = Viewport();
  const Vec2 pixels = SizeInPixels();
  const Vec2 density = pixels / Vec2(SizeInPoints());
  const Vec2 zoom = Vec2(Screen::size()) / Vec2(viewport.size);
  const Affine points_to_pixels = Affine::From({0, pixels.y}, 0, {density.x, -density.y});
  return Affine::From(-Vec2(viewport.min) * zoom, 0, zoom) * points_to_pixels;
}

}  // namespace glamlet
