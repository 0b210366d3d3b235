#include "support/game_test.h"

#include <nlohmann/json.hpp>

#include "engine/app/application.h"
#include "engine/core/random.h"
#include "engine/core/threads.h"
#include "engine/core/wall_clock.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "foundation/framework/local_data_manager.h"

namespace glamlet {
namespace {

constexpr double kCurtainSeconds = 2.1;

Ref<Object> TryAt(std::string_view path) {
  for (const Ref<Object>& layer : Scene::Root().Children()) {
    if (Ref<Object> found = layer->TryFind(path)) return found;
  }
  return nullptr;
}

}  // namespace

GameTest::GameTest() {
  DataFolder::Open(data_folder_.path());
  Random::Seed(1);
  WallClock::Set({2026, 3, 7, 10});
  Application::SetSystemLanguage("en");
}

void GameTest::StartGame(const LaunchOptions& options) {
  GameStartUp(options).Run();
  Step();
}

void GameTest::PassTitle() {
  Tap("UiLoading/bt_next");
  RunFor(kCurtainSeconds);
}

Ref<Object> GameTest::At(std::string_view path) {
  const Ref<Object> found = TryAt(path);
  if (!found) throw Error("There is no '{}'", path);
  return found;
}

bool GameTest::IsActive(std::string_view path) {
  const Ref<Object> found = TryAt(path);
  return found && found->active_in_scene();
}

void GameTest::Tap(std::string_view path) {
  const Ref<Object> target = At(path);
  const Vec2 point = target->ToCanvas() * target->rect().center();
  Press(point);
  Release(point);
}

std::vector<std::string> GameTest::Toasts() {
  std::vector<std::string> texts;
  for (const Ref<Object>& child : Scene::Root().Find("UpCanvas")->Children()) {
    if (child->name() != "ToastTip" || child->Get<CanvasGroup>()->alpha() == 0) continue;
    texts.push_back(child->Find<Text>("Text")->text());
  }
  return texts;
}

void GameTest::GivenSaved(const Json& values) {
  SaveFile file(Lumo::LocalDataManager::GlobalFile());
  file.values().update(values);
  ASSERT_TRUE(file.Write());
}

Json GameTest::Saved() {
  Background::WaitForAll();  // Focus loss writes on another thread.
  return SaveFile::Peek(Lumo::LocalDataManager::GlobalFile());
}

}  // namespace glamlet
