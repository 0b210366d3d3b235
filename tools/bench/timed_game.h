// The whole game on a fresh data folder, drawn as a window of 540x960 pixels draws it and with its
// sounds decoded, frame after frame with no pause.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bench/timings.h"
#include "engine/audio/audio_device.h"
#include "engine/render/offscreen_target.h"
#include "player/player.h"

namespace glamlet {

class TimedGame : public Owner {
 public:
  // A frame whose own work was among the longest of its screen, for finding out what it did.
  struct SlowFrame {
    int64_t frame;        // Of the game.
    int64_t since_shown;  // How many frames its screen had been on top.
    double step_ms;       // The game's step.
    double record_ms;     // Making the draw list, which is the rest of the own work.
    double own_work_ms() const { return step_ms + record_ms; }
  };
  struct ScreenTimes {
    Timings frames;    // From the frame's first step until the driver has finished its picture.
    Timings own_work;  // The part of that before the GL calls.
    std::vector<SlowFrame> slowest;  // Longest first.
  };
  // How many of the slowest frames each screen keeps: enough to show those that set its 99th
  // percentile.
  static constexpr size_t kSlowFramesKept = 4;

  // Draws the first frame. `saved` is a JSON object of keys to start with.
  explicit TimedGame(const std::string& saved = "");
  ~TimedGame();

  Player& player() { return *player_; }
  // The frames after the first, by the name of the topmost panel.
  const std::map<std::string, ScreenTimes>& screens() const { return screens_; }
  // From now on nothing is timed, and only one frame in `frames` is drawn.
  void Hurry(int frames) { hurry_ = frames; }

 private:
  void BeginFrame() { frame_start_ = Timings::Clock::now(); }
  void EndFrame();
  void KeepIfSlow(ScreenTimes& times, SlowFrame frame);
  int64_t FramesOnTop(const std::string& screen);

  std::filesystem::path data_folder_;
  std::optional<AudioDevice> audio_device_;
  std::optional<Player> player_;
  std::optional<OffscreenTarget> window_;
  std::map<std::string, ScreenTimes> screens_;
  Timings::Clock::time_point frame_start_;
  std::string top_screen_;
  int64_t top_since_ = 0;
  std::optional<int> hurry_;
};

}  // namespace glamlet
