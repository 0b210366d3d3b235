/*
 * Plays one toast by setting its text and look afresh, then running a rise and a delayed fade side
 * by side.
 */
#include "foundation/framework/toast_tip.h"

#include "engine/motion/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace glamlet::Lumo {
namespace {

constexpr float kRise = 300;
constexpr float kRiseSeconds = 1.5f;
// The fade ends at 0.8 + 0.6 = 1.4 seconds, just before the rise ends at 1.5 and frees the toast.
constexpr float kFadeDelaySeconds = 0.8f;
constexpr float kFadeSeconds = 0.6f;

}  // namespace

ToastTip::ToastTip(Object& instance)
    : transform(instance), cg(instance.Get<CanvasGroup>()), text(instance.Find<Text>("Text")) {
  cg->SetAlpha(0);
  transform->SetScale(0);
}

void ToastTip::StartAnimation(const std::string& str, Action action) {
  isShow = true;
  text->SetText(str);
  cg->SetAlpha(1);
  transform->SetScale(1);
  transform->SetLocalPosition({0, 0});

  MoveToY(transform, kRise, kRiseSeconds).With(Ease::kLinear).Then(this, [this, action] {
    // Cleared before the action runs, so the action finds the toast free.
    isShow = false;
    if (action) action();
  });
  FadeTo(cg, 0, kFadeSeconds).After(kFadeDelaySeconds);
}

}  // namespace glamlet::Lumo
