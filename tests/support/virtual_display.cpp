/*
 * Runs a private Xvfb server and acts on its windows through xdotool and Xlib. The constructor
 * blocks until the server has given its display number, then puts it in DISPLAY, where xdotool and
 * XOpenDisplay(nullptr) look for it. Window ids stay the decimal text that xdotool prints.
 */
#include "support/virtual_display.h"

#include <cstdlib>

#include "engine/core/error.h"

// Last, because it defines plain words as macros.
#include <X11/Xlib.h>

namespace glamlet {
namespace {

constexpr int kPatienceSeconds = 60;
constexpr int kMostSearches = 5;

// The server picks a free display number, and prints it once it is ready.
std::vector<std::string> ServerArguments() {
  const std::string screen =
      fmt::format("{}x{}x24", VirtualDisplay::kSize.x, VirtualDisplay::kSize.y);
  // "-displayfd 1" sends the number to standard output, where the constructor reads it. "-noreset"
  // keeps the server from resetting when its last client leaves, as happens between two xdotool
  // runs.
  return {"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
}

}  // namespace

VirtualDisplay::VirtualDisplay() : server_("Xvfb", ServerArguments(), SIGTERM) {
  const std::optional<std::string> number = server_.ReadLine();
  if (!number) throw Error("Xvfb did not start");

  setenv("DISPLAY", (":" + *number).c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  unsetenv("WAYLAND_DISPLAY");
}

VirtualDisplay::~VirtualDisplay() { unsetenv("DISPLAY"); }

std::string VirtualDisplay::Xdotool(const std::string& arguments) {
  // A shell splits the arguments, so callers quote what must stay together. The timeout ends a
  // search that would wait forever, and its nonzero status then makes this throw.
  const std::string command = fmt::format("timeout {} xdotool {}", kPatienceSeconds, arguments);
  ChildProcess xdotool("sh", {"-c", command});
  std::string printed = xdotool.ReadLine().value_or("");
  while (const std::optional<std::string> line = xdotool.ReadLine()) printed += "\n" + *line;
  if (xdotool.Finish() != 0) throw Error("xdotool {} failed", arguments);
  return printed;
}

std::string VirtualDisplay::AwaitWindow(const std::string& title) {
  // A search breaks off when another window closes under it.
  for (int attempt = 1;; ++attempt) {
    try {
      return Xdotool(fmt::format("search --sync --onlyvisible --limit 1 --name '^{}$'", title));
    } catch (const Error&) {
      // The fifth failure is passed on, so the wait ends after about 5 * 60 seconds at most.
      if (attempt == kMostSearches) throw;
    }
  }
}

void VirtualDisplay::Click(const std::string& window, PixelSize point) {
  Xdotool(fmt::format("mousemove --window {} {} {} click 1", window, point.x, point.y));
}

void VirtualDisplay::AskToClose(const std::string& window) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) throw Error("Cannot reach the display");
  XEvent event{.xclient = {.type = ClientMessage,
                           .window = std::stoul(window),
                           .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                           .format = 32}};
  // This asks the program to close its window itself, so its own closing code runs.
  event.xclient.data.l[0] = XInternAtom(display, "WM_DELETE_WINDOW", False);
  XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
  // XSendEvent only queues the event; closing the connection also flushes it.
  XCloseDisplay(display);
}

}  // namespace glamlet
