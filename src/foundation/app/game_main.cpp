#include "foundation/app/game_main.h"

#include "engine/app/application.h"
#include "engine/core/faults.h"
#include "engine/frame_loop.h"
#include "engine/render/freeing_pass.h"
#include "foundation/app/check_net_work_manager.h"
#include "foundation/app/ui_loading.h"
#include "foundation/framework/local_data_manager.h"
#include "foundation/ui/ui_comm_bg.h"
#include "platform/platform.h"
#include "platform/revenue_bridge.h"
#include "services/analytics/analytics_controller_client.h"
#include "services/sdk/sdk_id.h"
#include "wardrobe/dress/dress_tools.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

Routine FreeUnusedThen(Action action) {
  const FreeingPass pass = FreeingPass::Start();
  while (!pass.done()) co_await NextFrame();
  action();
}

void Tell(const char* term) { DressTools::Instance().ShowToastTip(ToastType::LangID, term); }

void TellOfDamagedSave() {
  switch (Lumo::LocalDataManager::Instance().condition()) {
    case SaveFile::Condition::kSound:
      return;
    case SaveFile::Condition::kRestored:
      return Tell("save_restored");
    case SaveFile::Condition::kLost:
    case SaveFile::Condition::kUnreadable:
      return Tell("save_unreadable");
  }
}

}  // namespace

void GameMain::PlayUnLoadAs(Action action) { StartRoutine(FreeUnusedThen(std::move(action))); }

void GameMain::OnCreate() {
  _instance = *this;
  Application::SetTargetFrameRate(FrameLoop::kFramesPerSecond);
  Lumo::LocalDataManager::Instance().init();
  CheckNetWorkManager::Instance();
  PlayerData::SetLanId();
}

void GameMain::OnFirstFrame() {
  UiCommBg::Ins().SetShow();
  UiLoading::Ins().SetShow();
  Platform::revenue_bridge().Start(SDKID::BridgeAppId, SDKID::BridgeAppKey);
  TellOfDamagedSave();
}

void GameMain::OnFocus(bool focused) {
  if (focused) return;
  // Guarded, so that nothing keeps the file from being written.
  Guarded(&AnalyticsControllerClient::AnalyticsGameOut);
  Guarded(&PlayerData::SaveData);
  // Game time stands still from here on, so the toast waits for the player's return.
  if (!Lumo::LocalDataManager::Instance().SyncGlobleData()) Tell("save_failed");
}

}  // namespace glamlet
