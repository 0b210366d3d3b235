// One page of the collection book, with four to six suits.
#pragma once

#include "engine/scene/component.h"

namespace glamlet {

struct CollectionExcelItem;

class UiCodexItem : public Component {
 public:
  void Init(const CollectionExcelItem& page);
  void OnStopTween();

  // A page has nothing of its own to do when it comes into view.
  void ShowItemChoose() {}
  void OnStartTween() {}
};

}  // namespace glamlet
