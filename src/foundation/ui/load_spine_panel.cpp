#include "foundation/ui/load_spine_panel.h"

#include "engine/skeleton/skeleton_graphic.h"
#include "foundation/prelude.h"
#include "foundation/ui/screen_change.h"

namespace glamlet {
namespace {

constexpr float kCoveredAtSeconds = 0.2f;
constexpr float kOverAtSeconds = 1.4f;

}  // namespace

void LoadSpinePanel::Init(Object& obj) {
  Panel::Init(obj);
  skeletonGraphic = Find<SkeletonGraphic>("loadspine");
}

void LoadSpinePanel::SetShow(Action Close, Action Open) {
  Show();
  UiManager::_instance->BeginTransition();
  skeletonGraphic->Play("idle");

  const ScreenChange change{std::move(Close), std::move(Open)};
  Delay(this, kCoveredAtSeconds, [this, change] { change.RunBehind(_obj); });
  Delay(this, kOverAtSeconds, [this] {
    UiManager::_instance->EndTransition();
    Hide();
  });
}

}  // namespace glamlet
