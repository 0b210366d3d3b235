/*
 * Runs the steps of a start-up in turn, with the splash as the second, and decides for each
 * exception whether the start ends or goes on.
 */
#include "engine/app/start_up.h"

#include "engine/core/faults.h"
#include "engine/scene/screen.h"

namespace glamlet {
namespace {

void RunStep(const Action& step) {
  try {
    if (step) step();
  } catch (const StartUpError&) {
    // Must be caught ahead of the general case, which would report it and let the next step run.
    throw;
  } catch (const std::exception& error) {
    Faults::Report(error.what());
  }
}

}  // namespace

StartUpError ContentError(std::string_view reason) {
  return StartUpError(
      "The game's content cannot be loaded. Your progress is safe: start the game with ./run, "
      "which makes its content anew. {}",
      reason);
}

void StartUp::Run(const Action& show_splash) const {
  Screen::SetSize(Screen::size());  // Sizes the scene, also when nobody has chosen a screen.
  for (const Action& step : {before_splash, show_splash, before_first_scene, load_scene}) {
    RunStep(step);
  }
}

}  // namespace glamlet
