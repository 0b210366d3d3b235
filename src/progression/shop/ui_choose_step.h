// A small window that offers two next steps. Neither choice leads anywhere; its cross leads to the
// main screen.
#pragma once

#include "foundation/ui/panel.h"

namespace glamlet {

class Button;

class UiChooseStep : public Panel<UiChooseStep, WhenHidden::kKept> {
 public:
  static constexpr auto LoadPath = AssetsPath::UiChooseStep;

  void Init(Object& obj) override;
  void SetShow();

 private:
  void Click_hide();

  Ref<Object> border;
  Ref<Button> bt_hide;
};

}  // namespace glamlet
