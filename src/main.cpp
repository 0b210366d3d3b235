// The game in a window.

#include <cstdlib>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/app/application.h"
#include "engine/app/fatal_message.h"
#include "engine/app/window_loop.h"
#include "engine/scene/screen.h"
#include "engine/storage/data_folder.h"
#include "foundation/app/game_start_up.h"

// Reads the options, then sets the screen size and opens the data folder before the game is built.
// Each failure on the way returns from here with an exit code.
int main(int argc, char** argv) {
  using namespace glamlet;

  std::string data_folder;
  // Set before the option is added, since capture_default_str takes the help text's default from
  // the current value.
  std::string screen = "1080x1920";
  LaunchOptions options;

  CLI::App app("Glamlet: dress up, go live, shine.");
  app.set_version_flag("--version",
                       fmt::format("{} {}", Application::kName, Application::version()));
  app.add_option("--data", data_folder, "Keep progress and photos in this folder")
      ->type_name("DIR");
  app.add_option("--screen", screen, "The phone's screen in pixels; the window shows it scaled")
      ->type_name("WxH")
      ->capture_default_str();
  app.add_flag("--debug", options.debug, "Log everything, and show the debug console");
  // The macro returns from main after --help, --version or a wrong option.
  CLI11_PARSE(app, argc, argv);

  const std::optional<PixelSize> size = Screen::ParseSize(screen);
  // A malformed size is reported through CLI11, like its own parse errors.
  if (!size) return app.exit(CLI::ValidationError("--screen", "expected a size like 1080x2400"));
  Screen::SetSize(*size);

  try {
    // Without --data the name is empty and the user's own folder is opened.
    data_folder.empty() ? DataFolder::OpenForUser("glamlet") : DataFolder::Open(data_folder);
  } catch (const std::exception& error) {
    ShowFatalMessage(error.what());
    return EXIT_FAILURE;
  }
  return RunInWindow(GameStartUp(options));
}
