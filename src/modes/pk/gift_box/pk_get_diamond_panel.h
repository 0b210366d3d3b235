// Offers the diamonds from the gift box, and stays until the last of them has reached the counter.
#pragma once

#include "foundation/ui/coin_item.h"
#include "foundation/ui/panel.h"

namespace glamlet {

class Button;

class PKGetDiamondPanel : public Panel<PKGetDiamondPanel> {
 public:
  static constexpr auto LoadPath = AssetsPath::PKGetDiamondPanel;

  void Init(Object& obj) override;
  void SetShow(int num);
  void OnGetBtnClick();

 private:
  CoinItem dimonditem;
  Ref<Button> getBtn;
  int num = 0;
};

}  // namespace glamlet
