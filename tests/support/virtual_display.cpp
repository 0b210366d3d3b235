#include "support/virtual_display.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/error.h"

// Last, because it defines plain words as macros.
#include <X11/Xlib.h>

namespace glamlet {
namespace {

constexpr int kPatienceSeconds = 60;

std::string ReadLines(std::FILE* stream) {
  std::string text;
  for (int c; (c = std::fgetc(stream)) != EOF;) text += static_cast<char>(c);
  if (text.ends_with('\n')) text.pop_back();
  return text;
}

// The server picks a free display number and writes it to `report` once it is ready.
pid_t StartServer(int report) {
  const std::string descriptor = std::to_string(report);
  const std::string screen =
      fmt::format("{}x{}x24", VirtualDisplay::kSize.x, VirtualDisplay::kSize.y);
  const pid_t server = fork();
  if (server < 0) throw Error("Cannot start a process");
  if (server > 0) return server;
  prctl(PR_SET_PDEATHSIG, SIGTERM);  // A test that crashes leaves no server behind.
  execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", screen.c_str(),
         "-nolisten", "tcp", "-noreset", nullptr);
  _exit(EXIT_FAILURE);
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
  std::array<int, 2> ends;
  if (pipe(ends.data()) != 0) throw Error("Cannot make a pipe");
  server_ = StartServer(ends[1]);
  close(ends[1]);
  std::FILE* report = fdopen(ends[0], "r");
  const std::string number = ReadLines(report);
  std::fclose(report);
  if (number.empty()) throw Error("Xvfb did not start");

  setenv("DISPLAY", (":" + number).c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  unsetenv("WAYLAND_DISPLAY");
}

VirtualDisplay::~VirtualDisplay() {
  unsetenv("DISPLAY");
  kill(server_, SIGTERM);
  waitpid(server_, nullptr, 0);
}

std::string VirtualDisplay::Xdotool(const std::string& arguments) {
  const std::string command = fmt::format("timeout {} xdotool {}", kPatienceSeconds, arguments);
  std::FILE* output = popen(command.c_str(), "r");
  if (!output) throw Error("Cannot run xdotool");
  const std::string printed = ReadLines(output);
  if (pclose(output) != 0) throw Error("xdotool {} failed", arguments);
  return printed;
}

std::string VirtualDisplay::AwaitWindow(const std::string& title) {
  return Xdotool(fmt::format("search --sync --onlyvisible --limit 1 --name '^{}$'", title));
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
  event.xclient.data.l[0] = XInternAtom(display, "WM_DELETE_WINDOW", False);
  XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
  XCloseDisplay(display);
}

}  // namespace glamlet
