// An X display of the test's own, without a window manager, and a hand on its mouse and keyboard.
// While it exists, this process and its children open their windows there, and play no sound.
#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "support/child_process.h"

namespace glamlet {

class VirtualDisplay {
 public:
  static constexpr PixelSize kSize{1280, 800};

  VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  ~VirtualDisplay();

  // Runs xdotool and gives what it prints, without the last line break. Throws when it fails.
  static std::string Xdotool(const std::string& arguments);
  // Waits until a window with that title is shown, and gives its id.
  static std::string AwaitWindow(const std::string& title);
  // `point` counts from the window's top left.
  static void Click(const std::string& window, PixelSize point);
  // As the close button of a title bar does.
  static void AskToClose(const std::string& window);

 private:
  ChildProcess server_;
};

}  // namespace glamlet
