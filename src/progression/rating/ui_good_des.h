// Asks the player, once, for one to five stars. Five lead to the store page, and a suit awaits her
// when she comes back. Open it through Tools::openPraise.
#pragma once

#include <array>

#include "foundation/ui/panel.h"

namespace glamlet {

class Button;

class UiGoodDes : public Panel<UiGoodDes> {
 public:
  static constexpr auto LoadPath = AssetsPath::UiGoodDes;

  void Init(Object& obj) override;
  void SetShow();

  // `nub` counts from 0.
  void ClickStar(int nub);
  void ClickStar0() { ClickStar(0); }
  void ClickStar1() { ClickStar(1); }
  void ClickStar2() { ClickStar(2); }
  void ClickStar3() { ClickStar(3); }
  void ClickStar4() { ClickStar(4); }
  void ClickClose();
  void GetPrize();
  // Brings up the cross, a little later.
  Routine ShowClose();

 private:
  static constexpr int kStarCount = 5;

  void OnFocus(bool focused) override;

  Routine PopIn();
  Routine LightStars(int count);

  std::array<Ref<Object>, kStarCount> Star;  // The lit ones.
  Ref<Button> Bt_Close;
  Ref<Button> Bt_Hide;  // Everything around the window.
  Ref<Object> aniroot;
  Ref<Object> prize;
  bool isani = false;  // The stars are lighting up, and taps are ignored.
  int curnub = 0;      // The stars given.
};

}  // namespace glamlet
