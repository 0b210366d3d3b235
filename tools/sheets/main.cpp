// Renders contact sheets of the wardrobe, to look for skin through cloth, gaps at joints and pieces
// in the wrong layer.

#include <cstdlib>
#include <filesystem>
#include <map>

#include <CLI/CLI.hpp>

#include "engine/app/application.h"
#include "engine/core/faults.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/frame_loop.h"
#include "engine/scene/scene.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "foundation/app/game_start_up.h"
#include "sheets/subjects.h"

namespace glamlet {
namespace {

namespace fs = std::filesystem;

const std::map<std::string, std::vector<ContactSheet> (*)()> kSubjects{
    {"pieces", PieceSheets}, {"stretches", StretchSheets}, {"hats", HatSheets},
    {"suits", SuitSheets},   {"random", RandomLookSheets}, {"moves", MoveSheets}};

// The game starts as it would for a new player, with a save of its own, and is then put out of
// sight.
void StartGame(const fs::path& data_folder) {
  Log::SetLevel(LogLevel::kError);
  DataFolder::Open(data_folder);
  Application::SetSystemLanguage("en");
  GameStartUp().Run();
  FrameLoop::Step(0);
  for (const Ref<Object>& layer : Scene::Root().Children()) layer->SetActive(false);
}

void WriteSheets(const fs::path& folder, const std::string& subject) {
  for (const ContactSheet& sheet : kSubjects.at(subject)()) {
    const fs::path file = folder / (sheet.name + ".png");
    Files::WriteAtomically(file, sheet.Render().EncodePng());
    fmt::print("{}\n", file.string());
  }
}

}  // namespace
}  // namespace glamlet

int main(int argc, char** argv) {
  using namespace glamlet;

  std::string folder;
  std::vector<std::string> subjects{"pieces", "stretches", "hats", "suits", "random", "moves"};
  uint32_t seed = 1;

  CLI::App app("Renders contact sheets of Glamlet's wardrobe.");
  app.add_option("folder", folder, "Where the pictures go")->required();
  app.add_option("subjects", subjects, "By default all")->check(CLI::IsMember(kSubjects));
  app.add_option("--seed", seed, "For the random looks")->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  const fs::path data_folder = fs::path(folder) / ".glamlet-sheets-data";
  Guarded([&] {
    StartGame(data_folder);
    Random::Seed(seed);
    for (const std::string& subject : subjects) WriteSheets(folder, subject);
  });
  FrameLoop::ShutDown();
  std::error_code ignored;
  fs::remove_all(data_folder, ignored);
  return Faults::All().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
