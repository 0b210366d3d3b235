// The gift box that versus shows fill, by one step each and by two for a win. Halfway it gives a
// head icon, and when it is full a suit or diamonds. No screen opens it.
#pragma once

#include "foundation/ui/panel.h"

namespace glamlet {

class Button;
class Image;
class SkeletonGraphic;
class Text;

class UiGift : public Panel<UiGift> {
 public:
  static constexpr auto LoadPath = AssetsPath::UiGift;

  void Init(Object& obj) override;
  void SetShow(bool iswinner);
  void ClickNext();

  // Pays what is in the full box, and starts the next one.
  Routine SetPrize();
  // Gives that suit instead, and leaves the box as it is.
  Routine WaitToNext(int peopleid);

 private:
  void ShowRewards();
  float ArrowX() const;
  void OnFilled();
  void GiveHead();
  void OpenBox();

  Ref<SkeletonGraphic> Body;
  Ref<Button> Bt_Next;
  Ref<Text> nexttext;
  Ref<Image> slin;      // The bar,
  Ref<Object> jiantou;  // and the arrow that rides on it.
  Ref<Object> reward1;
  Ref<Image> reward1Icon;
  Ref<Object> reward1Get;
  Ref<Image> reward2Icon;
};

}  // namespace glamlet
