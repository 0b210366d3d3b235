/*
 * Opens an OpenGL ES 3 context through SDL, on the offscreen driver or in a hidden window. Both
 * ways in set their driver hints before the video subsystem starts, because SDL reads them then,
 * and pass on to Open for the window and the context. The object takes over the subsystem as well,
 * so its destructor ends all three.
 */
#include "engine/render/gl_context.h"

#include <SDL.h>

#include "engine/core/error.h"

namespace glamlet {
namespace {

constexpr int kChannelBits = 8;

bool StartVideo() {
  // SDL would turn these signals into events, which a program without a window never reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// Counts only for windows and contexts created afterwards, so Open calls this first.
void AskForEs3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, kChannelBits);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, kChannelBits);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, kChannelBits);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

std::unique_ptr<GlContext> GlContext::Offscreen() {
  // The override priority wins over a driver named in the environment, to which the plain hint in
  // InWindow gives way.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (!StartVideo()) throw Error("Cannot draw off-screen: {}", SDL_GetError());
  return Open("", {1, 1}, 0);
}

std::unique_ptr<GlContext> GlContext::InWindow(const std::string& title, PixelSize size) {
  // Left to choose, SDL ends up with its offscreen driver, and the game would run unseen.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (!StartVideo()) {
    throw Error(
        "There is no display to open a window on. Start {} from a desktop session, with DISPLAY "
        "or WAYLAND_DISPLAY set. ({})",
        title, SDL_GetError());
  }
  return Open(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// The context goes before the window that it draws into. Either may be null after a failed Open.
GlContext::~GlContext() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<GlContext> GlContext::Open(const std::string& title, PixelSize size,
                                           unsigned flags) {
  // Owned from here on, so that the throw below also stops the video system.
  std::unique_ptr<GlContext> gl(new GlContext);
  AskForEs3();
  gl->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 size.x, size.y, flags | SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (gl->window_) gl->context_ = SDL_GL_CreateContext(gl->window_);
  // Catches a failed window too, since the context then stays null.
  if (!gl->context_) throw Error("OpenGL ES 3 is not available: {}", SDL_GetError());
  return gl;
}

}  // namespace glamlet
