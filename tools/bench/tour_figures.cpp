/*
 * Plays the tour ten times in one process and gives figures, each with the most that it may be.
 * The frame times are read after the first tour, before the game is hurried, so they cover that
 * tour alone. Memory is read after the first tour and again after the tenth. Both readings are of
 * a peak that cannot fall, so the order of the steps in MeasureTour decides what each figure
 * means.
 */
#include "bench/tour_figures.h"

#include <algorithm>

#include <fmt/core.h>
#include <sys/resource.h>

#include "bench/timed_game.h"
#include "bench/tour.h"

namespace glamlet {
namespace {

constexpr int kTours = 10;
// The later tours are only for the memory. Drawn this often, they still show every picture.
constexpr int kFramesPerPicture = 20;

constexpr double kMostFrameMs = 12;
constexpr double kMostOwnWorkMs = 1;
constexpr double kMostWorstFrameMs = 50;
constexpr double kMostMegabytes = 300;
constexpr double kMostGrowthPercent = 5;

// Linux gives `ru_maxrss` in kilobytes, so 204800 comes out as 200.
double PeakMegabytes() {
  constexpr double kKilobytesPerMegabyte = 1024;
  rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / kKilobytesPerMegabyte;
}

// For each screen over the limit, the frames that put it there.
void PrintSlowFrames(const TimedGame& game) {
  for (const auto& [name, times] : game.screens()) {
    // A screen exactly at the limit is within it and is not printed.
    if (times.own_work.Percentile(99) <= kMostOwnWorkMs) continue;
    fmt::print(stderr, "{} spent longest on:\n", name);
    for (const TimedGame::SlowFrame& slow : times.slowest) {
      fmt::print(stderr, "  frame {} ({} on top): {:.2f} ms step, {:.2f} ms draw list\n",
                 slow.frame, slow.since_shown, slow.step_ms, slow.record_ms);
    }
  }
}

Figures FrameFigures(const TimedGame& game) {
  static constexpr char kRow[] = "{:<22}{:>8}{:>10.2f}{:>10.2f}{:>10.2f}{:>10.2f}{:>10.2f}\n";
  fmt::print(stderr, "{:<22}{:>8}{:>10}{:>10}{:>10}{:>10}{:>10}\n", "screen (ms)", "frames",
             "median", "p99", "worst", "cpu", "cpu p99");
  // Each maximum is taken over the screens on its own, so the three figures may come from three
  // different screens.
  double frame = 0, own_work = 0, worst = 0;
  for (const auto& [name, times] : game.screens()) {
    fmt::print(stderr, kRow, name, times.frames.count(), times.frames.Median(),
               times.frames.Percentile(99), times.frames.Worst(), times.own_work.Median(),
               times.own_work.Percentile(99));
    frame = std::max(frame, times.frames.Percentile(99));
    own_work = std::max(own_work, times.own_work.Percentile(99));
    worst = std::max(worst, times.frames.Worst());
  }
  PrintSlowFrames(game);
  return {{"frame_p99_ms", "99th percentile of a frame, on the worst screen", frame, kMostFrameMs},
          {"cpu_p99_ms", "the same of our work before the GL calls", own_work, kMostOwnWorkMs},
          {"worst_frame_ms", "longest frame of the tour", worst, kMostWorstFrameMs}};
}

}  // namespace

Figures MeasureTour() {
  TimedGame game(Tour::kSaved);
  Tour tour(game.player());
  tour.Play();
  Figures figures = FrameFigures(game);
  const double peak = PeakMegabytes();
  figures.push_back({"peak_rss_mb", "peak resident memory over the tour", peak, kMostMegabytes});

  game.Hurry(kFramesPerPicture);
  // Starts at 1 because the first tour has been played already, which leaves nine.
  for (int played = 1; played < kTours; ++played) tour.Play();
  // A peak of 200 that has become 210 gives 5 percent, and one that has not moved gives 0.
  figures.push_back({"rss_growth_percent", "how much higher that peak is after ten tours",
                     100 * (PeakMegabytes() / peak - 1), kMostGrowthPercent});
  return figures;
}

}  // namespace glamlet
