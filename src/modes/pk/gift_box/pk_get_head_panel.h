// Shows off a head icon that the gift box has unlocked.
#pragma once

#include "foundation/ui/panel.h"

namespace glamlet {

class Image;

class PKGetHeadPanel : public Panel<PKGetHeadPanel> {
 public:
  static constexpr auto LoadPath = AssetsPath::PKGetHeadPanel;

  void Init(Object& obj) override;
  void SetShow(int id);
  void OnGetBtnClick() { Hide(); }

 private:
  Ref<Image> icon;
};

}  // namespace glamlet
