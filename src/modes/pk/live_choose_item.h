// A card of the versus show. A tap tries its piece on, and its apply button makes that final.
#pragma once

#include "modes/shared/option_card.h"

namespace glamlet {

class LiveChooseItem : public OptionCard {
 public:
  LiveChooseItem(Object& ts, int PosIndex);

  void SetSelect(bool select) override;
  void ClickChoose() override;
  void ClickAply();

 private:
  Ref<Button> Bt_Apple;
};

}  // namespace glamlet
