/*
 * Shows the amount won and, on a tap, has ClickPar play the coin flight, with hiding the panel as
 * its final callback.
 */
#include "modes/pk/gift_box/pk_get_diamond_panel.h"

#include "foundation/prelude.h"
#include "foundation/ui/click_par.h"

namespace glamlet {

void PKGetDiamondPanel::Init(Object& obj) {
  Panel::Init(obj);
  dimonditem.Init(*Find("bg/CoinItem"));
  getBtn = Find<Button>("bg/getBtn");
  getBtn->OnClick(this, &PKGetDiamondPanel::OnGetBtnClick);
  dimonditem.Follow(CoinType::kDiamonds);
}

void PKGetDiamondPanel::SetShow(int num) {
  Show();
  this->num = num;
  Find<Text>("bg/amount")->SetText(fmt::format("+{}", num));
}

void PKGetDiamondPanel::OnGetBtnClick() {
  // Gone from the first tap on, so a second one cannot start the flight again while the panel
  // waits.
  getBtn->SetActive(false);
  ClickPar::Ins().ShowCoinAni(GetWorldPos(), Find("bg/CoinItem/bg")->world_position(), -num,
                              Bind(this, &PKGetDiamondPanel::Hide), "PKBox");
}

}  // namespace glamlet
