/*
 * Lists the heads from the game manager, one item each, and makes a tapped one the player's own at
 * once. The main screen redraws first and this panel then copies the sprite from there, so the
 * order of calls in OnChangeHead matters. Both buttons close the window in the same way, since
 * nothing is left to confirm.
 */
#include "progression/settings/change_head_panel.h"

#include "foundation/app/game_main_manager.h"
#include "foundation/prelude.h"
#include "progression/main/ui_main.h"
#include "progression/settings/change_head_item.h"
#include "progression/settings/ui_setting.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {

void ChangeHeadPanel::Init(Object& obj) {
  Panel::Init(obj);
  myIcon = Find<Image>("bg/icon");
  headViewCont = Find("bg/headView/Viewport/Content");
  Find<Button>("bg/okBtn")->OnClick(this, &ChangeHeadPanel::OnOkBtnClick);
  Find<Button>("bg/closeBtn")->OnClick(this, &ChangeHeadPanel::OnOkBtnClick);
}

void ChangeHeadPanel::SetShow() {
  Show();
  // Items left from an earlier showing go first, or they would stand beside the new ones.
  for (const Ref<Object>& item : headViewCont->Children()) item->Destroy();
  for (const auto& [id, head] : GameMainManager::Instance().HeadDict()) {
    UiManager::_instance->LoadItem(AssetsPath::ChangeHeadItem, headViewCont)
        ->Add<ChangeHeadItem>()
        ->Init(head);
  }
  ShowChoice();
}

void ChangeHeadPanel::OnChangeHead(int id) {
  PlayerData::iconindex = id;
  UiMain::Ins().ShowPlayer();
  ShowChoice();
  myIcon->object().Get<Animator>()->Play("PopIn");
}

void ChangeHeadPanel::ShowChoice() {
  myIcon->SetSprite(UiMain::Ins().roleItem.head->sprite());
  for (const Ref<Object>& child : headViewCont->Children()) {
    const Ref<ChangeHeadItem> item = child->Get<ChangeHeadItem>();
    // Every item is set, not just the new choice, so the old mark goes out without anyone
    // remembering where it was.
    item->SetChoose(item->id == PlayerData::iconindex);
  }
}

void ChangeHeadPanel::OnOkBtnClick() {
  UiSetting::Ins().UpdateHead();
  CloseWindow();
}

}  // namespace glamlet
