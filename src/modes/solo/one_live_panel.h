// The intro of the solo show. She greets her viewers in her default look and names the theme; then,
// or at a tap on the dress button, the dressing room takes over.
#pragma once

#include "foundation/ui/panel.h"
#include "modes/solo/stream_hud.h"
#include "wardrobe/dress/dress_assets_path.h"

namespace glamlet {

class Animator;
class Button;

class OneLivePanel : public Panel<OneLivePanel> {
 public:
  static constexpr auto LoadPath = DressAssetsPath::OneLivePanel;

  void Init(Object& obj) override;
  void SetShow();

 private:
  void PlayStartAni();
  void SetDefaultPos();
  void ShowTaskItem();
  void ShowDressBtn() { PlayEndAni(); }
  void DressBtnCallBack() { PlayEndAni(); }
  void PlayEndAni();

  StreamHud hud_{"RoleItem"};
  Ref<Object> mb;
  Ref<Button> dressBtn;
  Ref<Animator> dressAni;
};

}  // namespace glamlet
