// Asks for a rating of one to five stars, and leads a pleased player to the store's review.
#pragma once

#include "services/screens/built_in_panel.h"

namespace glamlet {

class IosPraisePanel : public BuiltInPanel {
 public:
  static constexpr char kTemplate[] = "IosPraisePanel";

  void Init(Object& obj) override;

 private:
  void Rate(int stars);

  Ref<Object> starNode;
};

}  // namespace glamlet
