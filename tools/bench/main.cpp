// glamlet-bench: measures how fast the game runs, without a window.

#include <cstdlib>

#include <fmt/core.h>

#include "bench/engine_overhead.h"
#include "engine/core/faults.h"
#include "engine/frame_loop.h"

namespace glamlet {
namespace {

// Run in this order.
constexpr Figures (*kMeasurements[])() = {
    MeasureEngineOverhead,
};

int Measure(bool as_json) {
  Figures figures;
  for (const auto measure : kMeasurements) {
    Guarded([&] {
      for (const Figure& figure : measure()) figures.push_back(figure);
    });
  }
  FrameLoop::ShutDown();
  fmt::print("{}", as_json ? AsJson(figures) : AsTable(figures));
  return Faults::All().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace glamlet

int main(int argc, char** argv) {
  const std::string_view option = argc == 2 ? argv[1] : "";
  if (argc == 1 || option == "--json") return glamlet::Measure(option == "--json");
  fmt::print("Usage: glamlet-bench [--json]\nMeasures at 540x960, and prints a table or JSON.\n");
  return option == "--help" ? EXIT_SUCCESS : EXIT_FAILURE;
}
