// The showcase of a new suit: a model wears it on a stage until the player taps.
#pragma once

#include <optional>

#include "foundation/ui/panel.h"
#include "wardrobe/avatar/spine_peo_ple_item.h"
#include "wardrobe/dress/dress_assets_path.h"

namespace glamlet {

class Animator;

class GrowRewardPanel : public Panel<GrowRewardPanel> {
 public:
  static constexpr auto LoadPath = DressAssetsPath::GrowRewardPanel;

  void Init(Object& obj) override;
  void SetShow(int suitID);

  // For the events of the showcase's animation.
  void PlaySuitMoveSound();
  void PlaySuitSound() {}

 private:
  void CloseBtnCallBack();

  std::optional<SpinePeoPleItem> m_SpinePeoPleItem;
  Ref<Object> bodyPanel;
  Ref<Animator> StartAni;
};

}  // namespace glamlet
