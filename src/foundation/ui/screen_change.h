// What both transitions do once they cover the screen.
#pragma once

#include "engine/scene/object.h"

namespace glamlet {

struct ScreenChange {
  Action close;  // Hides the screens that are left. Either may be empty.
  Action open;   // Shows the next screen.

  // Frees what nothing shows any more, closes, opens, puts `cover` back on top and calls `then`.
  // All of it happens even when the cover is gone by then.
  void RunBehind(Ref<Object> cover, Action then = {}) const;
};

}  // namespace glamlet
