/*
 * Runs the floor program and this benchmark's own title-screen mode in turn, 15 times each, and
 * compares the median times from launch to the first printed byte. Each program prints its line
 * only after its picture is finished.
 */
#include "bench/start_time.h"

#include <cstdio>
#include <filesystem>

#include "bench/timed_game.h"
#include "bench/timings.h"
#include "engine/core/error.h"
#include "player/sight.h"

namespace glamlet {
namespace {

constexpr int kStarts = 15;
constexpr double kMostOverFloor = 1.3;

std::string QuotedForShell(const std::string& word) {
  // The word it's becomes 'it'\''s': the quote closes, an escaped one follows, and it opens again.
  std::string quoted = "'";
  for (const char c : word) quoted += c == '\'' ? "'\\''" : std::string(1, c);
  return quoted + "'";
}

// Times a program up to the first thing that it prints.
void TimeStart(const std::string& command, Timings& timings) {
  std::FILE* output = nullptr;
  bool printed = false;
  timings.Time([&] {
    // With exec the program replaces the shell instead of running as its child.
    output = popen(("exec " + command).c_str(), "r");
    printed = output && std::fgetc(output) != EOF;
  });
  // pclose waits for the program to end, so it stays outside the timing.
  if (!output || pclose(output) != 0 || !printed) throw Error("{} failed", command);
}

}  // namespace

void DrawTitleScreen() {
  TimedGame game;
  if (!IsShown("UiLoading")) throw Error("The game's first frame is not its title screen");
  std::puts("drawn");
  // Output to a pipe is buffered, so without this the line would arrive only after the game's
  // teardown.
  std::fflush(stdout);
}

Figures MeasureStart() {
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  Timings floor, game;
  for (int start = 0; start < kStarts; ++start) {
    TimeStart(QuotedForShell(self.parent_path() / "glamlet-floor"), floor);
    TimeStart(QuotedForShell(self) + " " + kTitleOption, game);
  }
  return {
      {"floor_start_ms", "median start of the floor program to its first frame", floor.Median()},
      {"start_ms", "median start of the game to its drawn title screen", game.Median()},
      {"start_over_floor", "the game's start divided by the floor's",
       game.Median() / floor.Median(), kMostOverFloor}};
}

}  // namespace glamlet
