/*
 * Binds a widget to its object and runs its routines.
 */
#include "foundation/ui/ui_item_base.h"

#include <utility>

#include "engine/scene/routines.h"

namespace glamlet {

void UiItemBase::Init(Object& obj) {
  // The first binding, or the same object again, drops nothing.
  if (std::exchange(was_bound_, true) && _obj.get() != &obj) BeginNewLife();
  _obj = obj;
  LiveNoLongerThan(obj);
}

void UiItemBase::StartRoutine(Routine routine) { Routines::Start(*this, std::move(routine)); }

void UiItemBase::StopRoutines() { Routines::Stop(*this); }

}  // namespace glamlet
