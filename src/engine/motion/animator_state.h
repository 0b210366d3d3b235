// One named animation of an animator, as its template describes it; see animator.h. It never
// changes, so all copies of the animator share it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/motion/animator_track.h"

namespace glamlet {

struct AnimatorState {
  struct Event {
    float time = 0;
    std::string name;
  };

  // Reads a template's map of states. Throws, naming the state, when one is wrong or does not fit
  // the objects below `root`.
  static std::vector<AnimatorState> ReadAll(const Json& json, AssetLinks& links, Object& root);

  std::string name;
  std::string next;             // The state that follows: its own name in a loop, or empty.
  std::optional<float> length;  // Without one, the state ends with its last key or event.
  std::vector<AnimatorTrack> tracks;
  std::vector<Event> events;  // By time.
};

}  // namespace glamlet
