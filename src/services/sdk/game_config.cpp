#include "services/sdk/game_config.h"

#include "engine/core/log.h"
#include "services/analytics/varnik_controller.h"

namespace glamlet {

void GameConfig::OnCreate() {
  if (runMode == RunMode::Release) {
    haveAd = true;
    Log::SetLevel(LogLevel::kError);
    return;
  }
  Log::SetLevel(LogLevel::kInfo);
  if (isClipPackage) haveAd = false;
}

void GameConfig::OnFocus(bool focused) { VarnikController::OnFocus(focused); }

}  // namespace glamlet
