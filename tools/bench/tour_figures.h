// The frame times and the memory of the game on its tour through every mode.
#pragma once

#include "bench/figures.h"

namespace glamlet {

// Also prints the times of each screen to standard error.
Figures MeasureTour();

}  // namespace glamlet
