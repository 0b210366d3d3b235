/*
 * Grows a head icon from nothing to 1.6 times its size with a sound, then waits for the button.
 */
#include "modes/pk/gift_box/pk_get_head_panel.h"

#include "foundation/prelude.h"
#include "foundation/ui/head_sprite.h"

namespace glamlet {
namespace {

constexpr float kGrownScale = 1.6f;
constexpr float kGrowSeconds = 0.5f;

}  // namespace

void PKGetHeadPanel::Init(Object& obj) {
  Panel::Init(obj);
  icon = Find<Image>("bg/icon");
  Find<Button>("bg/getBtn")->OnClick(this, &PKGetHeadPanel::OnGetBtnClick);
}

void PKGetHeadPanel::SetShow(int id) {
  Show();
  icon->SetSprite(HeadSprite(id));
  // Takes the size from the sprite, so it has to follow SetSprite.
  icon->SetNativeSize();
  icon->object().SetScale(0);
  ScaleTo(icon, kGrownScale, kGrowSeconds);
  SoundHelper::PlayEffect("get_item");
}

}  // namespace glamlet
