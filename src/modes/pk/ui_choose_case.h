// The theme roulette before a versus show. It finds the player a rival and spins a ring of cards,
// which always lands on her level; reselecting moves that level on.
#pragma once

#include <deque>

#include "foundation/ui/panel.h"
#include "foundation/ui/role_item.h"

namespace glamlet {

class Button;

class UiChooseCase : public Panel<UiChooseCase> {
 public:
  static constexpr auto LoadPath = AssetsPath::UiChooseCase;

  void Init(Object& obj) override;
  void SetShow(int CurCase);

  void ClickPlay();
  void ClickRestart();

  RoleItem roleown;
  RoleItem roleai;

 private:
  // A theme card.
  class MapItem : public UiItemBase {
   public:
    explicit MapItem(Object& ts);

    // `Case` may lie a little beyond either end of the levels, and then wraps round.
    void SetCase(int Case);
    void SetScale(float Scale) { _obj->SetScale(Scale); }
    void ScaleAni();
    // A place counts cards to the right of the centre.
    void JumpTo(int place);
    void SlideTo(int place, float seconds);

   private:
    Ref<Image> icon;
  };

  void SetCase();
  Routine MoveAni();
  void TurnRing(float seconds);
  // The card that many places on from the centre one.
  MapItem& CardAfterCentre(int places);

  Ref<Object> OtherRoot;
  std::deque<MapItem> MapList;
  Ref<Text> Text_Head;
  Ref<Button> Bt_Play;
  Ref<Button> Bt_ReStart;
  int CurUseCase = 1;   // The level that the spin lands on.
  int CurAniIndex = 0;  // The card at the centre.
  int ShowAdNub = 0;    // Reselects so far.
};

}  // namespace glamlet
