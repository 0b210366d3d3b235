// Runs a game in a window, with sound, from its start-up until the player ends it.
#pragma once

#include "engine/app/start_up.h"

namespace glamlet {

// However the game is ended, it loses focus first. A start that fails is explained on the terminal
// and on the screen. Shuts the frame loop down, and gives the exit status for main.
int RunInWindow(const StartUp& start_up);

}  // namespace glamlet
