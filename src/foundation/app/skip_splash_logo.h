// Keeps the engine's splash screen from holding up the start.
#pragma once

#include "engine/app/splash.h"
#include "engine/core/threads.h"

namespace glamlet {

class SkipSplashLogo {
 public:
  static void BeforeSplashScreen() { Background::Run(&AsyncSkip); }

 private:
  static void AsyncSkip() { Splash::Stop(); }
};

}  // namespace glamlet
