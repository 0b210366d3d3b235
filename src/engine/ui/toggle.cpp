/*
 * SetOn stores the state, shows the mark, switches grouped siblings off and emits its own signal
 * last. Configure fills the fields directly, so loading settings emits nothing.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/properties.h"

namespace glamlet {

void Toggle::SetOn(bool on) {
  // The state is stored before the comparison returns, so a handler that calls SetOn with the same
  // value again stops here instead of recursing.
  if (std::exchange(on_, on) == on) return;
  ShowMark();
  if (on && grouped_) SwitchOthersOff();
  // The others' handlers may have destroyed this toggle, or switched it again.
  if (alive() && on_ == on) changed_.Emit(on);
}

void Toggle::Configure(Properties& properties) {
  Control::Configure(properties);
  properties.Read("on", on_);
  properties.Read("group", grouped_);
  properties.Read("mark", mark_path_);
  ShowMark();
}

void Toggle::ShowMark() const {
  if (!mark_path_.empty()) Find(mark_path_)->SetActive(on_);
}

void Toggle::SwitchOthersOff() const {
  for (const Ref<Object>& sibling : object().parent()->Children()) {
    const Ref<Toggle> other = sibling ? sibling->TryGet<Toggle>() : nullptr;
    if (other && other.get() != this && other->grouped_) other->SetOn(false);
  }
}

}  // namespace glamlet
