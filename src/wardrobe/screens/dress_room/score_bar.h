// The gauge that fills as her look suits the solo level better, and the box at its end, which pays
// the level's reward once in a visit.
#pragma once

#include "engine/motion/tween.h"
#include "foundation/ui/ui_item_base.h"

namespace glamlet {

class Image;
class SkeletonGraphic;

class ScoreBar : public UiItemBase {
 public:
  void Init(Object& obj) override;

  // The reward will fly to `purse`.
  void Begin(Object& purse);
  void ShowScore(int score);
  // Leaves the box as it is.
  void Empty();

 private:
  void Judge(int score);
  Routine PlayBoxAni();
  void PayReward();

  Ref<SkeletonGraphic> BodySpine;
  Ref<Image> SoureceFile;
  Ref<Object> notGetIcon;  // Covers the mark of a look that passes.
  bool isplaybox = false;
  Ref<Object> purse_;
  Tween filling_;
};

}  // namespace glamlet
