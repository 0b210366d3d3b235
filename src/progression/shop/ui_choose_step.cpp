/*
 * Grows a small window into view, and on its cross shrinks it away before the main screen is shown
 * and the panel hides.
 */
#include "progression/shop/ui_choose_step.h"

#include "foundation/prelude.h"
#include "progression/main/ui_main.h"
#include "progression/shop/border_motion.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {

void UiChooseStep::Init(Object& obj) {
  Panel::Init(obj);
  border = Find("Border");
  bt_hide = Find<Button>("Border/Bt_Close");
  bt_hide->OnClick(this, &UiChooseStep::Click_hide);
}

void UiChooseStep::SetShow() {
  Show();
  SetPanelFirst();
  GrowBorder(border);
  // A player without any fans gets no cross and cannot leave by it.
  bt_hide->SetActive(PlayerData::Fans != 0);
}

void UiChooseStep::Click_hide() {
  ShrinkBorder(border).Then(this, [this] {
    UiMain::Ins().SetShow();
    Hide();
  });
}

}  // namespace glamlet
