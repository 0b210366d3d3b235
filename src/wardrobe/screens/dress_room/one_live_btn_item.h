// The button that starts the solo show: lit and beating while the look passes, and grey otherwise.
#pragma once

#include "engine/motion/tween.h"
#include "foundation/ui/ui_item_base.h"

namespace glamlet {

class Animator;
class Image;

class OneLiveBtnItem : public UiItemBase {
 public:
  void Init(Object& ts) override;

  // Puts it in its place, at rest.
  void SetItem();
  void SetType(bool isShow);
  // Where the dressing room's hints appear, in every mode.
  Vec2 GetBubblePos() const;

  // Slide it in from the side of the screen, and out again.
  void PlayStartAni();
  void PlayEndAni();
  void Clean();

 private:
  Routine SlideIn();
  Routine SlideOut();
  Tween SlideTo(float x, float seconds);

  Ref<Animator> anim;
  Ref<Image> icon;
  bool isInit = false;  // It has slid in.
  bool sliding_in_ = false;
};

}  // namespace glamlet
