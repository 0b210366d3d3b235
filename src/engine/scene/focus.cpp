/*
 * Combines the window's focus with a count of holds into one answer; a change of that answer goes
 * to the scene first, then to the signal.
 */
#include "engine/scene/focus.h"

#include "engine/scene/scene.h"

namespace glamlet {
namespace {

bool window_has_focus = true;
int hold_count = 0;
bool told_focused = true;
bool frozen = false;

void Tell() {
  // Stored before anyone is told, so that a listener that takes or drops a hold is compared with
  // the newest answer, not with the one before.
  told_focused = Focus::focused();
  Scene::TellFocus(told_focused);
  Focus::changed().Emit(told_focused);
}

void TellIfChanged() {
  if (!frozen && told_focused != Focus::focused()) Tell();
}

}  // namespace

Focus::Hold::Hold() {
  ++hold_count;
  TellIfChanged();
}

Focus::Hold::~Hold() {
  --hold_count;
  TellIfChanged();
}

bool Focus::focused() { return window_has_focus && hold_count == 0; }

bool Focus::window_focused() { return window_has_focus; }

void Focus::SetWindowFocused(bool focused) {
  if (!focused) leaving().Emit();
  window_has_focus = focused;
  TellIfChanged();
}

Signal<bool>& Focus::changed() {
  static Signal<bool> signal;
  return signal;
}

Signal<>& Focus::leaving() {
  static Signal<> signal;
  return signal;
}

void Focus::AnnounceStart() {
  if (focused()) Tell();
}

void Focus::Freeze() { frozen = true; }

}  // namespace glamlet
