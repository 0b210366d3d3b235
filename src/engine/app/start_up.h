// What a game does before its first frame. The window and programs without one run the same steps.
#pragma once

#include <string_view>

#include "engine/core/error.h"
#include "engine/core/owner.h"

namespace glamlet {

// Thrown by a step after which the game cannot start at all. Its text is shown to the player.
class StartUpError : public Error {
 public:
  using Error::Error;
};

// Tells the player that the files which ship with the game are damaged, and what to do about it.
StartUpError ContentError(std::string_view reason);

struct StartUp {
  // In the order in which they run. Any may be left empty.
  Action before_splash;
  Action before_first_scene;
  Action load_scene;

  // A StartUpError passes to the caller. Any other exception is a fault and ends only its own step.
  void Run(const Action& show_splash = {}) const;
};

}  // namespace glamlet
