// The tutorial's overlay. In the first three steps it darkens the main screen around one button,
// which alone can be tapped, while a guide in the player's own look explains it. The later steps
// only lay a hand on a control. Whatever leaves or changes a guided screen calls Hide.
#pragma once

#include <memory>
#include <vector>

#include "foundation/ui/panel.h"
#include "progression/guide/guide_steps.h"
#include "wardrobe/avatar/spine_peo_ple_item.h"

namespace glamlet {

class Button;
class Image;

class UiGuideMask : public Panel<UiGuideMask, WhenHidden::kKept> {
 public:
  static constexpr auto LoadPath = AssetsPath::UiGuideMask;

  void Init(Object& obj) override;
  void Hide() override;

  void SetShow(GuideStep GuiIndex) { SetShowA(GuiIndex); }
  // Three orders in which to meet the modes. B and C begin with a show, and have no step for
  // saving.
  void SetShowA(GuideStep GuiIndex);
  void SetShowB(GuideStep GuiIndex);
  void SetShowC(GuideStep GuiIndex);

  // Destroys the copies of buttons, and hides the hand.
  void ClearUseBt();

 private:
  struct Route;

  void ShowStep(GuideStep step, const Route& route);
  void InsistOn(Ref<Button> button, GuideStep step);
  void PointAtControl(GuideStep step);
  void FinishStep(Ref<Button> button, GuideStep step);

  void FocusOn(const Object& target);
  // `offset` is in world units.
  void SetHandsPos(const Object& root, Vec2 offset);
  void SetHandseffctPos(const Object& root);
  void SetPeople(int peopleid, int moveaniid);

  Ref<Image> MaskImg;
  Ref<Image> hands;
  Ref<Object> effecthands;
  std::unique_ptr<SpinePeoPleItem> GuidePoeple;
  std::vector<Ref<Button>> MaskBtList;
};

}  // namespace glamlet
