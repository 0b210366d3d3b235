#include "foundation/ui/screen_change.h"

#include "engine/core/faults.h"
#include "foundation/app/game_main.h"
#include "foundation/ui/ui_manager.h"

namespace glamlet {

void ScreenChange::RunBehind(Ref<Object> cover, Action then) const {
  UiManager::_instance->CleanSpAndSpine();
  GameMain::_instance->PlayUnLoadAs([change = *this, cover, then] {
    // Guarded, so that a screen that fails does not leave the cover down and the input blocked.
    if (change.close) Guarded(change.close);
    if (change.open) Guarded(change.open);
    if (cover) cover->BringToFront();
    if (then) then();
  });
}

}  // namespace glamlet
