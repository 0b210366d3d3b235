/*
 * Release mode turns adverts on and logs errors only, while debug mode logs more and either adds
 * the console or, for clips, turns adverts off.
 */
#include "services/sdk/game_config.h"

#include "engine/core/log.h"
#include "services/analytics/varnik_controller.h"
#include "services/screens/debug_console.h"

namespace glamlet {

void GameConfig::OnCreate() {
  if (runMode == RunMode::Release) {
    haveAd = true;
    Log::SetLevel(LogLevel::kError);
    return;
  }
  Log::SetLevel(LogLevel::kInfo);
  if (isClipPackage) {
    haveAd = false;
  } else {
    // haveAd keeps the value from the constructor here.
    DebugConsole::AddTo(*object().parent());
  }
}

void GameConfig::OnFocus(bool focused) { VarnikController::OnFocus(focused); }

}  // namespace glamlet
