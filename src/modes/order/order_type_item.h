// The icon of one of an order's steps.
#pragma once

#include "foundation/ui/ui_item_base.h"

namespace glamlet {

class Image;

// The numbers end the names of the pictures.
enum class StepState { kPending = 0, kDone = 1, kCurrent = 2 };

class OrderTypeItem : public UiItemBase {
 public:
  void Init(Object& obj) override;

  // Takes a "StepIcon" entry, which shows at the next SetType.
  void SetItem(int type_id) { curtypeid = type_id; }
  void SetType(StepState typecase);

 private:
  Ref<Image> Icon;
  Ref<Object> get;  // The tick on a step that is done.
  int curtypeid = 0;
};

}  // namespace glamlet
