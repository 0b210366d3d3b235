/*
 * Leads a component through its call-ins: Create once, Refresh whenever its own switch or its
 * object's activity may have changed, Destroy last. Each sets its flag before it calls out, so a
 * call-in that comes back here finds the new state and is not repeated.
 */
#include "engine/scene/component.h"

#include "engine/core/faults.h"
#include "engine/scene/routines.h"
#include "engine/scene/scene.h"

namespace glamlet {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

void Component::StartRoutine(Routine routine) {
  if (!object_->active_in_scene()) return;
  has_routines_ = true;
  Routines::Start(*this, std::move(routine));
}

void Component::StopRoutines() {
  if (std::exchange(has_routines_, false)) Routines::Stop(*this);
}

void Component::Create() {
  if (std::exchange(created_, true)) return;
  Scene::Enlist(*this);
  Guarded([this] { OnCreate(); });
}

void Component::Refresh() {
  if (!created_) return;
  if (!object_->active_in_scene()) StopRoutines();
  const bool should_run = enabled_ && !destroyed_ && object_->active_in_scene();
  if (std::exchange(running_, should_run) == should_run) return;
  if (running_ && asleep_in_) Scene::Wake(*this);
  Guarded([this] { running_ ? OnEnable() : OnDisable(); });
}

void Component::Destroy() {
  if (std::exchange(destroyed_, true) || !created_) return;
  // As destroyed_ is set by now, this stops a running component, so OnDisable comes before
  // OnDestroy.
  Refresh();
  Guarded([this] { OnDestroy(); });
}

}  // namespace glamlet
