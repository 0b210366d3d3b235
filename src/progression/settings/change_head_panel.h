// The pop-up over the settings in which the player picks her head icon.
#pragma once

#include "foundation/ui/panel.h"

namespace glamlet {

class Image;

class ChangeHeadPanel : public Panel<ChangeHeadPanel> {
 public:
  static constexpr auto LoadPath = AssetsPath::ChangeHeadPanel;

  void Init(Object& obj) override;
  void SetShow();
  void OnChangeHead(int id);

 private:
  void ShowChoice();
  void OnOkBtnClick();

  Ref<Image> myIcon;
  Ref<Object> headViewCont;
};

}  // namespace glamlet
