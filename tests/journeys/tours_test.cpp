// Plays the tours of tools/player/tours with an audit in place of each picture, so that no text of
// any panel stops fitting unnoticed.

#include <filesystem>
#include <fstream>
#include <set>

#include "journeys/journey.h"

namespace glamlet {
namespace {

constexpr std::string_view kOptionMark = "# option ";
// The log has words wider than the console, which it breaks on purpose.
constexpr std::string_view kLogLines = "DebugConsole/Window/bg/Lines/";

const std::filesystem::path kToursFolder = GLAMLET_TOURS_FOLDER;

std::set<std::string> TourNames() {
  std::set<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(kToursFolder)) {
    names.insert(file.path().stem());
  }
  return names;
}

class Tour : public Journey, public testing::WithParamInterface<std::string> {
 protected:
  void Play(Launch launch) {
    Strings commands;
    std::ifstream script(kToursFolder / (GetParam() + ".play"));
    for (std::string line; std::getline(script, line);) {
      if (line.starts_with(kOptionMark)) ApplyOption(line.substr(kOptionMark.size()), launch);
      if (!line.empty() && !line.starts_with('#')) commands.push_back(line);
    }
    ASSERT_FALSE(commands.empty());

    Start(launch);
    for (const std::string& command : commands) {
      if (command.starts_with("shot ")) {
        Audit(command);
      } else {
        Do(command);
      }
    }
  }

 private:
  static void ApplyOption(const std::string& option, Launch& launch) {
    const std::string value = option.substr(option.find('=') + 1);
    if (option.starts_with("--saved=")) {
      launch.saved = Json::parse(value);
    } else if (option.starts_with("--clock=")) {
      launch.clock = value;
    } else if (option == "--debug") {
      launch.debug = true;
    } else {
      ADD_FAILURE() << "A tour cannot have the option " << option;
    }
  }

  void Audit(const std::string& shot) {
    for (const Json& problem : Problems()) {
      if (problem["path"].get<std::string>().starts_with(kLogLines)) continue;
      ADD_FAILURE() << shot << ": " << problem;
    }
  }
};

// Each language gets one shape of screen; the longest texts get the smallest canvas.
TEST_P(Tour, FitsInSpanishOnAPhone) { Play({.screen = "1080x1920", .language = "es"}); }
TEST_P(Tour, FitsInEnglishOnATallPhone) { Play({.screen = "1080x2400", .language = "en"}); }
TEST_P(Tour, FitsInChineseOnATablet) { Play({.screen = "1536x2048", .language = "zh"}); }

INSTANTIATE_TEST_SUITE_P(All, Tour, testing::ValuesIn(TourNames()),
                         [](const auto& tour) { return tour.param; });

}  // namespace
}  // namespace glamlet
