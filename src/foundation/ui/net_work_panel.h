// The notice that the device is offline. It has no buttons: CheckNetWorkManager shows and hides it.
#pragma once

#include "foundation/ui/panel.h"

namespace glamlet {

class NetWorkPanel : public Panel<NetWorkPanel, WhenHidden::kKept> {
 public:
  static constexpr auto LoadPath = AssetsPath::NetWorkPanel;

  void Show() override {
    Panel::Show();
    SetPanelFirst();
  }
};

}  // namespace glamlet
