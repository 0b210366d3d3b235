// Whether the game is in front. It is not while its window is in the background, nor while an
// advert or a store page covers it. Every change is told to the running components.
#pragma once

#include "engine/core/signal.h"

namespace glamlet {

class Focus {
 public:
  // Keeps the game unfocused for as long as it exists.
  class Hold {
   public:
    Hold();
    Hold(const Hold&) = delete;
    ~Hold();
  };

  static bool focused();
  static bool window_focused();
  static void SetWindowFocused(bool focused);

  // Raised after the components have been told, for engine services that are not components.
  static Signal<bool>& changed();
  // Raised as the player turns away from the window or closes it, before anyone else is told, and
  // also when the game was not in front any more. It may be the last chance to save.
  static Signal<>& leaving();

  // Only the frame loop calls these. The first tells the components that the game starts in front;
  // the second keeps holds that end with the scene from waking it.
  static void AnnounceStart();
  static void Freeze();
};

}  // namespace glamlet
