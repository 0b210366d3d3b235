// One suit of the collection book, close up: its pieces, and the way to unlock it or put it on.
#pragma once

#include "foundation/ui/panel.h"

namespace glamlet {

class Button;

class UiCodexDetailPanel : public Panel<UiCodexDetailPanel> {
 public:
  static constexpr auto LoadPath = AssetsPath::UiCodexDetailPanel;

  void Init(Object& obj) override;
  void SetShow(int suit);

 private:
  void ShowOffer();
  void ShowPieces();
  void OnUnlockCodex();
  void OnDressClick();
  void OnPkClick();
  void LeaveTheBook();

  Ref<Button> adUnlockBtn;
  Ref<Button> diamondUnlockBtn;
  Ref<Button> dressBtn;
  Ref<Button> pkBtn;
  Ref<Object> itemNode;  // A cell for each piece.
  int id = 0;
};

}  // namespace glamlet
