// How the game starts, be it in a window, in scripted play or in a test.
#pragma once

#include "engine/app/start_up.h"

namespace glamlet {

struct LaunchOptions {
  bool debug = false;  // The debug run mode, whatever the scene's values say.
};

// Open the data folder and set the screen's size before running it.
StartUp GameStartUp(const LaunchOptions& options = {});

}  // namespace glamlet
