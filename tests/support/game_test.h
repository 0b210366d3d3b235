// Base of tests that run the real game, with its real content and no window, in a data folder of
// their own. The seed, the clock and the language are the same in every run; a test may change
// them, or the screen's size, before StartGame.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "foundation/app/game_start_up.h"
#include "support/temp_folder.h"
#include "support/touch_test.h"

namespace glamlet {

class GameTest : public TouchTest {
 protected:
  GameTest();

  // Runs the start-up and the first frame, which shows the title screen.
  static void StartGame(const LaunchOptions& options = {});
  // Taps the title screen's button, and waits until the curtain has gone.
  static void PassTitle();

  // A path begins with a panel's name, as in "UiLoading/bt_next". At throws when there is no such
  // object.
  static Ref<Object> At(std::string_view path);
  static bool IsActive(std::string_view path);
  // Touches the object's centre; whatever is on top there gets the tap.
  static void Tap(std::string_view path);
  // The texts of the toasts that can be seen.
  static std::vector<std::string> Toasts();

  // Writes a save file with these values, as an earlier run would have left it.
  static void GivenSaved(const Json& values);
  // What the save file on disk holds now.
  static Json Saved();

  const TempFolder data_folder_;
};

}  // namespace glamlet
