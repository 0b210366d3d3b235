/*
 * Runs a game on a temporary folder and times its frames through the player's signals. BeginFrame
 * notes when a frame starts; EndFrame records and submits the drawing, and files the times under
 * the topmost panel. The handlers are connected only after the first frame is drawn, so that one
 * is not counted.
 */
#include "bench/timed_game.h"

#include <algorithm>
#include <cstdlib>

#include <GLES3/gl3.h>

#include "bench/sprite_field.h"
#include "engine/core/error.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "player/sight.h"

namespace glamlet {
namespace {

constexpr PixelRect kWindow{.size = SpriteField::kScreenSize};

std::filesystem::path MakeDataFolder() {
  std::string name = std::filesystem::temp_directory_path() / "glamlet-bench-XXXXXX";
  // Fills in the X's of `name` in place.
  if (!mkdtemp(name.data())) throw Error("Cannot make the folder {}", name);
  return name;
}

}  // namespace

TimedGame::TimedGame(const std::string& saved) : data_folder_(MakeDataFolder()) {
  Renderer& renderer = Renderer::Get();
  window_.emplace(kWindow.size);
  // Has to be set before the audio device opens; SDL's dummy driver needs no sound hardware.
  setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/true);
  audio_device_.emplace();
  player_.emplace(PlayOptions{.data = data_folder_, .saved = saved});
  renderer.Draw(kWindow);
  glFinish();
  player_->stepping().Connect(this, &TimedGame::BeginFrame);
  player_->stepped().Connect(this, &TimedGame::EndFrame);
}

TimedGame::~TimedGame() {
  window_.reset();
  // The player goes before the folder that holds its data.
  player_.reset();
  std::error_code ignored;
  // This overload reports failure through its argument, where a throw from a destructor would end
  // the program.
  std::filesystem::remove_all(data_folder_, ignored);
}

void TimedGame::EndFrame() {
  // After Hurry(10) the frames 10, 20 and 30 are drawn. The number must not be 0, since it is a
  // divisor.
  if (hurry_ && Time::frame() % *hurry_ != 0) return;
  const auto stepped = Timings::Clock::now();
  Renderer& renderer = Renderer::Get();
  renderer.Record(kWindow);
  const auto recorded = Timings::Clock::now();
  renderer.Submit();
  glFinish();
  const auto finished = Timings::Clock::now();
  if (hurry_) return;

  const std::vector<std::string> panels = ShownPanels();
  const std::string screen = panels.empty() ? "none" : panels.back();
  ScreenTimes& times = screens_[screen];
  times.own_work.Add(recorded - frame_start_);
  times.frames.Add(finished - frame_start_);
  KeepIfSlow(times, {.frame = Time::frame(),
                     .since_shown = FramesOnTop(screen),
                     .step_ms = Timings::Milliseconds(stepped - frame_start_).count(),
                     .record_ms = Timings::Milliseconds(recorded - stepped).count()});
}

int64_t TimedGame::FramesOnTop(const std::string& screen) {
  if (screen != top_screen_) {
    // A screen that comes back on top starts again from 0.
    top_screen_ = screen;
    top_since_ = Time::frame();
  }
  return Time::frame() - top_since_;
}

void TimedGame::KeepIfSlow(ScreenTimes& times, SlowFrame frame) {
  std::vector<SlowFrame>& slowest = times.slowest;
  const auto longer = [](const SlowFrame& a, const SlowFrame& b) {
    return a.own_work_ms() > b.own_work_ms();
  };
  // The order is descending, and equals go behind earlier ones: with 9, 7, 5 and 4 kept, a 6 goes
  // third and the 4 drops out.
  slowest.insert(std::ranges::upper_bound(slowest, frame, longer), frame);
  if (slowest.size() > kSlowFramesKept) slowest.pop_back();
}

}  // namespace glamlet
