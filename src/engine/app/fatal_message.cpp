/*
 * Puts the game away and shows an error in a small scene of two full-screen images, a plain ground
 * and a page of text. The message is logged before anything is drawn, so a failure in drawing
 * cannot lose it. Any exception on the way leads to a plain message box instead.
 */
#include "engine/app/fatal_message.h"

#include <SDL.h>

#include "engine/app/application.h"
#include "engine/app/notice_page.h"
#include "engine/app/splash.h"
#include "engine/app/window.h"
#include "engine/core/log.h"
#include "engine/frame_loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/image.h"

namespace glamlet {
namespace {

constexpr double kLongestSleepSeconds = 1;

Ref<Image> AddFullScreenImage(std::string name) {
  const Ref<Object> object = Scene::Root().AddChild(std::move(name));
  object->SetSize(Screen::Canvas().size());
  return object->Add<Image>();
}

void ShowUntilClosed(const std::string& title, const std::string& message) {
  // The order matters: a missing font throws before a window opens, and both the images and the
  // window take their size from the screen set here.
  const TexturePtr page = Texture::FromBitmap(DrawNoticePage(title, message));
  Screen::SetSize(page->size());
  AddFullScreenImage("Ground")->SetColor(Splash::kColor);
  AddFullScreenImage("Page")->SetSprite(std::make_shared<Sprite>(page));

  // The first pass paints before any event is handled, because a new window starts out in need of
  // a repaint.
  for (Window window(title); !window.close_requested(); window.HandleEvents()) {
    if (window.needs_repaint()) window.ShowScene();
    window.WaitForEvent(kLongestSleepSeconds);
  }
}

}  // namespace

void ShowFatalMessage(const std::string& message) {
  FrameLoop::ShutDown();
  Log::Write(LogLevel::kError, message);
  const std::string title = fmt::format("{} cannot run", Application::kName);
  try {
    ShowUntilClosed(title, message);
  } catch (const std::exception&) {
    // Drawing may be the very thing that failed. Most desktops, but not all, can show a box.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
  }
  FrameLoop::ShutDown();
}

}  // namespace glamlet
