#include "foundation/app/game_main.h"

#include "engine/app/application.h"
#include "engine/core/faults.h"
#include "engine/frame_loop.h"
#include "engine/render/freeing_pass.h"
#include "engine/scene/focus.h"
#include "engine/storage/data_folder.h"
#include "foundation/app/check_net_work_manager.h"
#include "foundation/app/dues.h"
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

void TellOfSaveTrouble() {
  if (!DataFolder::writable()) return Tell("save_read_only");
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

void Save() {
  // Guarded, so that nothing keeps the file from being written.
  Guarded(&PlayerData::SaveData);
  // In the background: a busy disk can take a tenth of a second, which would show as a hitch.
  Lumo::LocalDataManager::Instance().SyncGlobleDataInBackground([](bool written) {
    // Game time stands still from here on, so the toast waits for the player's return.
    if (!written) Tell(DataFolder::writable() ? "save_failed" : "save_read_only");
  });
}

void OnPlayerLeaving() {
  Dues::SettleAll();
  // Behind an advert, or in the background, there is no focus left to lose.
  if (!Focus::focused()) Save();
}

}  // namespace

void GameMain::PlayUnLoadAs(Action action) { StartRoutine(FreeUnusedThen(std::move(action))); }

void GameMain::OnCreate() {
  _instance = *this;
  Application::SetTargetFrameRate(FrameLoop::kFramesPerSecond);
  Lumo::LocalDataManager::Instance().init();
  CheckNetWorkManager::Instance();
  PlayerData::SetLanId();
  Focus::leaving().Connect(this, &OnPlayerLeaving);
}

void GameMain::OnFirstFrame() {
  UiCommBg::Ins().SetShow();
  UiLoading::Ins().SetShow();
  Platform::revenue_bridge().Start(SDKID::BridgeAppId, SDKID::BridgeAppKey);
  TellOfSaveTrouble();
}

void GameMain::OnFocus(bool focused) {
  if (focused) return;
  Guarded(&AnalyticsControllerClient::AnalyticsGameOut);
  Save();
}

}  // namespace glamlet
