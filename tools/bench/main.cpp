// glamlet-bench: measures how fast the game runs, without a window.

#include <cstdlib>

#include <fmt/core.h>

#include "bench/engine_overhead.h"
#include "bench/start_time.h"
#include "bench/tour_figures.h"
#include "engine/core/faults.h"

namespace glamlet {
namespace {

// Run in this order. A process can play the game only once, and that ends the engine.
constexpr Figures (*kMeasurements[])() = {
    MeasureStart,
    MeasureEngineOverhead,
    MeasureTour,
};

constexpr char kUsage[] = R"(Usage: glamlet-bench [--json | --title]
Measures at 540x960, and prints a table or JSON. The times of each screen go to standard error.
With --title it only starts the game up to its title screen, which is how it times the start.
)";

void Measure(std::string (*format)(const Figures&)) {
  Figures figures;
  for (const auto measure : kMeasurements) {
    Guarded([&] {
      for (const Figure& figure : measure()) figures.push_back(figure);
    });
  }
  fmt::print("{}", format(figures));
}

}  // namespace
}  // namespace glamlet

int main(int argc, char** argv) {
  using namespace glamlet;

  const std::string_view option = argc == 2 ? argv[1] : "";
  if (argc == 1 || option == "--json") {
    Measure(option == "--json" ? AsJson : AsTable);
  } else if (option == kTitleOption) {
    Guarded(DrawTitleScreen);
  } else {
    fmt::print("{}", kUsage);
    return option == "--help" ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  return Faults::All().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
