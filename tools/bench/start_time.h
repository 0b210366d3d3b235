// How long the game takes from the start of its process to the drawn title screen, beside the
// floor program's start to its first frame.
#pragma once

#include "bench/figures.h"

namespace glamlet {

// With this option the benchmark only calls DrawTitleScreen.
inline constexpr char kTitleOption[] = "--title";

// Starts the game, and prints a line once its title screen is drawn.
void DrawTitleScreen();
Figures MeasureStart();

}  // namespace glamlet
