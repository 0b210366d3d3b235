// One head in the head chooser. It is hidden until the player has won it.
#pragma once

#include "engine/scene/component.h"

namespace glamlet {

struct HeadData;

class ChangeHeadItem : public Component {
 public:
  void Init(const HeadData& data);
  void SetChoose(bool chosen) { chooseNode->SetActive(chosen); }

  int id = 0;

 private:
  void OnMonoClick();

  Ref<Object> chooseNode;
  Ref<Object> newNode;
};

}  // namespace glamlet
