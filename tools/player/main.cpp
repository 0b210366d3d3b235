// glamlet-player: the whole game with no window, played by a script. See docs/scripted-play.md.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/core/error.h"
#include "engine/core/faults.h"
#include "player/commands.h"
#include "player/player.h"

namespace glamlet {
namespace {

// Adds an option whose text `parse` turns into an optional value.
template <class T, class Parse>
void AddParsed(CLI::App& app, const std::string& name, T& value, Parse parse,
               const std::string& example, const std::string& description) {
  // Runs during `app.parse`, long after AddParsed has returned, so it keeps copies of the name,
  // the example and `parse`. Only `value` is held by reference, and it must live until the parsing
  // is done, as the options in main do.
  const auto read = [=, &value](const std::string& text) {
    const std::optional<T> parsed = parse(text);
    // This is a kind of `CLI::ParseError`, so main reports it like any other mistake on the
    // command line.
    if (!parsed) throw CLI::ValidationError(name, "expected the form " + example);
    value = *parsed;
  };
  app.add_option_function<std::string>(name, read, description)->type_name(example);
}

// The values already in `options` are the defaults: an option that is not given leaves its field
// alone, and the help shows the starting clock as the example for `--clock`.
void AddOptions(CLI::App& app, PlayOptions& options) {
  app.add_option("--data", options.data, "The data folder")->type_name("DIR")->required();
  app.add_option("--seed", options.seed, "Seeds all randomness")->capture_default_str();
  AddParsed(
      app, "--clock", options.clock, [](const std::string& text) { return DateTime::Parse(text); },
      options.clock.Format(), "The local time at start");
  AddParsed(app, "--screen", options.screen, &Screen::ParseSize, "1080x1920",
            "The screen's size in pixels");
  app.add_option("--language", options.language, "The system language")->type_name("en|zh|es");
  app.add_option("--saved", options.saved, "Keys to put into the save first")->type_name("JSON");
  app.add_option("--ca", options.ca_file, "The server's certificate")->check(CLI::ExistingFile);
  app.add_option("--server", options.server, "Where the game's server is")
      ->type_name("HOST:PORT")
      ->needs("--ca");
  app.add_flag("--debug", options.debug, "The debug run mode");
}

// Keeps standard output for the answers, and sends whatever a library prints to standard error.
std::FILE* TakeStandardOutput() {
  // The copy has to come first, because `dup2` then closes the original descriptor and puts
  // standard error in its place.
  std::FILE* answers = fdopen(dup(STDOUT_FILENO), "w");
  if (!answers || dup2(STDERR_FILENO, STDOUT_FILENO) < 0) throw Error("Cannot write answers");
  return answers;
}

// False when a command failed.
bool RunScript(Player& player, std::istream& script, std::FILE* answers) {
  bool all_ok = true;
  for (std::string line; std::getline(script, line);) {
    // Only spaces and tabs part words, so the '\r' of a Windows line ending would stick to the
    // last one.
    if (line.ends_with('\r')) line.pop_back();
    if (!IsCommand(line)) continue;
    const Json answer = RunCommand(player, line);
    // A failed command does not stop the script. It is remembered for the exit code, and later
    // successes do not wipe it out.
    all_ok = all_ok && answer["ok"];
    // Without an indent the JSON stays on one line, and text that is not valid UTF-8 is replaced
    // where `dump` would otherwise throw.
    fmt::print(answers, "{}\n", answer.dump(-1, ' ', false, Json::error_handler_t::replace));
    // Lets a program at the other end read each answer before it sends the next command. Also,
    // `std::_Exit` need not write out what is still buffered.
    std::fflush(answers);
  }
  return all_ok;
}

[[noreturn]] void Play(const PlayOptions& options, const std::string& script_path) {
  std::ifstream file(script_path);
  // An empty path also leaves the stream failed, but then it means standard input and is no error.
  if (!script_path.empty() && !file) throw Error("Cannot read {}", script_path);
  // Comes before the player is made, so that nothing printed while the game starts can mix with
  // the answers.
  std::FILE* const answers = TakeStandardOutput();
  Player player(options);
  const bool all_ok = RunScript(player, script_path.empty() ? std::cin : file, answers);
  // As a phone ends an app: no focus is lost, nothing is torn down and nothing more is written.
  std::_Exit(all_ok && Faults::All().empty() ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace
}  // namespace glamlet

int main(int argc, char** argv) {
  glamlet::PlayOptions options;
  std::string script_path;
  CLI::App app(
      "Plays Glamlet with no window: a command on each line, and a line of JSON for each.");
  glamlet::AddOptions(app, options);
  app.add_option("SCRIPT", script_path, "Without it, commands come from standard input")
      ->check(CLI::ExistingFile);
  try {
    app.parse(argc, argv);
    // Ends the process itself, so only an exception leads on from here.
    glamlet::Play(options, script_path);
  } catch (const CLI::ParseError& error) {
    // Asking for help arrives here as well: `exit` prints the text and returns 0 for it. Its
    // various error codes all become one failure.
    return app.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
