// The usual way from one full screen to the next: a curtain with one of four pictures slides
// across.
//
//   LoadingPanel::Ins().SetShow(Bind(this, &UiDailyEnd::Hide), [] { UiMain::Ins().SetShow(); });
#pragma once

#include <array>

#include "foundation/ui/panel.h"

namespace glamlet {

class Image;

class LoadingPanel : public Panel<LoadingPanel> {
 public:
  static constexpr auto LoadPath = AssetsPath::LoadingPanel;

  void Init(Object& obj) override;
  // Blocks input, and runs `Close` and then `Open` behind the curtain. Either may be empty. They
  // outlive their caller, so they capture values or are bound to an owner.
  void SetShow(Action Close, Action Open);

 private:
  void PickPicture();
  void DrawAway();

  Ref<Image> image;
  std::array<Ref<Image>, 4> spr;
  Ref<Image> picture_;
};

}  // namespace glamlet
