// A judge's board, which rises from the foot of the screen with a mark from 0 to 10.
#pragma once

#include "foundation/ui/ui_item_base.h"

namespace glamlet {

class Image;
class Text;

class SorceItem : public UiItemBase {
 public:
  explicit SorceItem(Object& ts);

  // Shows the mark, on a board whose colour says how good it is.
  void SetSource(int nub);
  // Raises or lowers it.
  void PlayAni(bool ison);
  // Lowers it at once.
  void SetDefault();

 private:
  Ref<Text> txt_sorce;
  Ref<Image> ban;
};

}  // namespace glamlet
