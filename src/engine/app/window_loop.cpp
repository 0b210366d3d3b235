#include "engine/app/window_loop.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/app/application.h"
#include "engine/app/fatal_message.h"
#include "engine/app/quit_signals.h"
#include "engine/app/splash.h"
#include "engine/app/window.h"
#include "engine/assets/shipped_files.h"
#include "engine/audio/audio_device.h"
#include "engine/core/time.h"
#include "engine/frame_loop.h"
#include "engine/scene/focus.h"

namespace glamlet {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

// In the background, frames go on just often enough for requests and real-time waits to finish.
constexpr double kBackgroundFrameSeconds = 0.25;

// A screen that lacks its content may be blank, or have no way out. It is kinder to save and say
// so.
void StopIfContentIsDamaged() {
  if (const std::optional<std::string> damage = ShippedFiles::damage()) {
    throw ContentError(*damage);
  }
}

class WindowLoop {
 public:
  ~WindowLoop() {
    // A game that never had a frame has nothing to save, and may be only half set up.
    if (Time::frame() > 0) Focus::SetWindowFocused(false);
    FrameLoop::ShutDown();
  }

  void Run(const StartUp& start_up) {
    const auto splash_end = Clock::now() + Duration(Splash::kSeconds);
    start_up.Run([this] { window_.ShowColor(Splash::kColor); });
    while (!Splash::stopped() && Clock::now() < splash_end && GoesOn()) {
      window_.ShowColor(Splash::kColor);
      SleepUntilNextFrame();
    }

    last_step_ = Clock::now();
    while (GoesOn()) {
      PlayFrame();
      StopIfContentIsDamaged();
      SleepUntilNextFrame();
    }
  }

 private:
  bool GoesOn() {
    window_.HandleEvents();
    return !window_.close_requested() && !quit_signals_.received();
  }

  void PlayFrame() {
    const Clock::time_point now = Clock::now();
    FrameLoop::Step(Duration(now - std::exchange(last_step_, now)).count());
    if (Focus::window_focused() || window_.needs_repaint()) window_.ShowScene();
  }

  void SleepUntilNextFrame() {
    if (!Focus::window_focused()) window_.WaitForEvent(kBackgroundFrameSeconds);
    // Counted from the last due time, so that the rate does not drift; but a late frame is not made
    // up for with a burst.
    const auto period = Clock::duration(std::chrono::seconds(1)) / Application::target_frame_rate();
    frame_due_ = std::max(frame_due_ + period, Clock::now());
    std::this_thread::sleep_until(frame_due_);
  }

  QuitSignals quit_signals_;
  Window window_{Application::kName};
  AudioDevice audio_device_;
  Clock::time_point last_step_;
  Clock::time_point frame_due_;
};

}  // namespace

int RunInWindow(const StartUp& start_up) {
  try {
    WindowLoop().Run(start_up);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    ShowFatalMessage(error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace glamlet
