// One suit on a page of the collection book: its card, and while it is locked, what it costs.
#pragma once

#include "engine/core/owner.h"
#include "engine/scene/component.h"

namespace glamlet {

class Button;
class Image;

class UiCodexPeopleItem : public Component {
 public:
  void Init(int suit);
  void PlayShowAnim();

 private:
  void OnCreate() override;
  void OnDestroy() override { LetTapsThrough(); }

  void OnMonoClick();
  Action Celebration() { return Bind(this, &UiCodexPeopleItem::OnUnlockCodex); }
  void OnUnlockCodex();
  Routine PlayUnlock();
  void LetTapsThrough();

  Ref<Image> icon;
  Ref<Image> lockNode;
  Ref<Object> newNode;
  Ref<Object> effect;     // The burst of an unlock.
  Ref<Object> showeffct;  // The glow of a suit that is hers.
  Ref<Button> Bt_Ad;
  Ref<Button> Bt_Aim;
  Ref<Object> bt_pk;
  int id = 0;
  bool blocks_input_ = false;
};

}  // namespace glamlet
