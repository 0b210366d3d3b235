#include "platform/desktop/cover.h"

#include "engine/assets/built_in.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"

namespace glamlet {
namespace {

constexpr const char* kLayerName = "Desktop";
constexpr double kLeavingSeconds = 0.15;

}  // namespace

Ref<Object> Cover::Instantiate(const std::string& template_name) {
  return BuiltIn::Require<Template>(template_name)->Instantiate(*Scene::Root().Find(kLayerName));
}

void Cover::OnCreate() { Find<Button>("Bt_Close")->OnClick(this, &Cover::Close); }

// Not on creation: losing the focus saves the game, which must not happen halfway through the
// handler that opened the cover.
void Cover::OnFirstFrame() { hold_.emplace(); }

void Cover::Close() {
  if (!std::exchange(closing_, true)) StartRoutine(Leave());
}

Routine Cover::Leave() {
  object().Get<Animator>()->Play("Close");
  co_await RealSeconds(kLeavingSeconds);
  hold_.reset();
  OnClosed();
  object().Destroy();
}

}  // namespace glamlet
