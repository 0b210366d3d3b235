// The way into the customer orders and back: an animation sweeps over the screen.
#pragma once

#include "foundation/ui/panel.h"

namespace glamlet {

class SkeletonGraphic;

class LoadSpinePanel : public Panel<LoadSpinePanel> {
 public:
  static constexpr auto LoadPath = AssetsPath::LoadSpinePanel;

  void Init(Object& obj) override;
  // Takes its actions as LoadingPanel does.
  void SetShow(Action Close, Action Open);

 private:
  Ref<SkeletonGraphic> skeletonGraphic;
};

}  // namespace glamlet
