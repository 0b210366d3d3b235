/*
 * Fills one head of the chooser from its HeadData. A tap goes to the game manager first, then to
 * the panel, which makes the head the player's own and moves the mark of choice.
 */
#include "progression/settings/change_head_item.h"

#include "foundation/app/game_main_manager.h"
#include "foundation/prelude.h"
#include "foundation/ui/head_sprite.h"
#include "progression/settings/change_head_panel.h"

namespace glamlet {

void ChangeHeadItem::Init(const HeadData& data) {
  id = data.id;
  chooseNode = Find("chooseNode");
  newNode = Find("newNode");
  object().Get<Button>()->OnClick(this, &ChangeHeadItem::OnMonoClick);

  Find<Image>("icon")->SetSprite(HeadSprite(id));
  newNode->SetActive(data.isNew);
  SetActive(data.isShow);
}

void ChangeHeadItem::OnMonoClick() {
  GameMainManager::Instance().OnClickHead(id);
  newNode->SetActive(false);
  ChangeHeadPanel::Ins().OnChangeHead(id);
}

}  // namespace glamlet
