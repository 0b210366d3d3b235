/*
 * Gives the engine the steps of the start: one before the splash, one before the first scene, and
 * one that loads the scene. The second opens the texts and the loader, sets the log level and
 * starts the services. The third puts the scene's objects under the root and adds components to
 * those it finds by path. Both read their settings from the SceneValues asset, and both hold a
 * copy of the launch options, so they can run after GameStartUp has returned.
 */
#include "foundation/app/game_start_up.h"

#include <nlohmann/json.hpp>

#include "engine/assets/built_in.h"
#include "engine/assets/plain_assets.h"
#include "engine/core/log.h"
#include "engine/locale/localisation.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "foundation/app/game_main.h"
#include "foundation/app/game_only_time.h"
#include "foundation/app/skip_splash_logo.h"
#include "foundation/resources/loader.h"
#include "foundation/ui/click_par.h"
#include "foundation/ui/ui_manager.h"
#include "services/native/native_call_game.h"
#include "services/sdk/game_config.h"
#include "services/sdk/sdk_manager.h"

namespace glamlet {
namespace {

// From content/settings/scene_values.yaml.
template <class T>
T SceneValue(const char* component, const char* field) {
  // There are no defaults: a missing component or field, or a value of the wrong type, throws.
  return BuiltIn::Require<DataAsset>("SceneValues")->json().at(component).at(field).get<T>();
}

// Without these not even the title screen can be shown.
void OpenContent() try {
  Localisation::Load(BuiltIn::Require<DataAsset>("Localisation")->json());
  Loader::SetEditorMode(SceneValue<bool>("GameMain", "_isLoadEdit"));
  Loader::OnInit();
} catch (const std::exception& error) {
  // Whatever failed above, be it a missing asset or a bad field, leaves as one type of error with
  // its message kept.
  throw ContentError(error.what());
}

RunMode ChosenRunMode(const LaunchOptions& options) {
  // Either source is enough. The launch option can turn debug on, but leaving it false does not
  // overrule a scene value of "Debug".
  const bool debug = options.debug || SceneValue<std::string>("GameConfig", "runMode") == "Debug";
  return debug ? RunMode::Debug : RunMode::Release;
}

void BeforeFirstScene(const LaunchOptions& options) {
  OpenContent();
  // GameConfig does the same, but only after the services have filled the player's terminal.
  if (ChosenRunMode(options) == RunMode::Release) Log::SetLevel(LogLevel::kError);
  SDKManager::InitSDK();
}

// A template has one root, so the scene's top objects are lifted out of theirs.
void AddSceneObjects() {
  const Ref<Object> holder = BuiltIn::Require<Template>("Scene")->Instantiate(Scene::Root());
  for (const Ref<Object>& child : holder->Children()) child->SetParent(Scene::Root());
  // The holder goes last, once its children hang under the root and no longer under it.
  holder->Destroy();
}

void AddGameConfig(Object& host, const LaunchOptions& options) {
  host.Add<GameConfig>(ChosenRunMode(options), SceneValue<bool>("GameConfig", "haveAd"),
                       SceneValue<bool>("GameConfig", "isClipPackage"));
  host.Add<NativeCallGame>();
}

void LoadScene(const LaunchOptions& options) {
  // This comes first because the lookups below find their objects by path from the root and use
  // the results without a check.
  AddSceneObjects();
  Object& root = Scene::Root();
  AddGameConfig(*root.Find("UpCanvas/GameConfig"), options);
  // Any value other than "Vertical" selects the horizontal mode.
  const bool upright = SceneValue<std::string>("UiManager", "matchMode") == "Vertical";
  root.Find("Canvas")->Add<UiManager>(
      upright ? UiManager::MatchMode::Vertical : UiManager::MatchMode::Horizontal,
      *root.Find("UpCanvas/NotClick"));
  root.Find("GameMain")->Add<GameMain>(SceneValue<bool>("GameMain", "_isLoadMovie"));
  root.Find("GameOnlyTime")->Add<GameOnlyTime>();
  root.Find("ClickPar")->Add<ClickPar>();
}

}  // namespace

StartUp GameStartUp(const LaunchOptions& options) {
  return {.before_splash = &SkipSplashLogo::BeforeSplashScreen,
          .before_first_scene = [options] { BeforeFirstScene(options); },
          .load_scene = [options] { LoadScene(options); }};
}

}  // namespace glamlet
