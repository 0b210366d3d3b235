/*
 * Shows and closes a screen's root object; a closing window stays active until its timer runs out.
 */
#include "foundation/ui/ui_base.h"

#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"

namespace glamlet {
namespace {

constexpr float kWindowCloseSeconds = 0.4f;
constexpr int kFrontIndex = 1000;

}  // namespace

void UiBase::Show() {
  if (closing_.playing()) {
    closing_.Kill();
    _obj->SetActive(false);  // So that it opens afresh.
  }
  _obj->SetActive(true);
}

void UiBase::CloseWindow() {
  if (closing_.playing()) return;
  _obj->Get<Animator>()->Play("CommonWindowClose");
  // Hide is virtual, so the timer runs the panel's own override, including any unloading.
  closing_ = Delay(this, kWindowCloseSeconds, &UiBase::Hide);
}

void UiBase::SetPanelByIndex() { _obj->SetSiblingIndex(kFrontIndex); }

}  // namespace glamlet
