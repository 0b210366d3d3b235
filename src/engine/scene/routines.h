// Runs the started routines. Game code reaches it through Component::StartRoutine.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/owner.h"
#include "engine/scene/routine.h"

namespace glamlet {

class Routines {
 public:
  // Runs `routine` up to its first wait, and then on for as long as `owner` lives.
  static void Start(const Owner& owner, Routine routine);
  // A routine that stops itself runs on to its next wait.
  static void Stop(const Owner& owner);

  // Resumes the routines that are due in this phase of the frame.
  static void Step(FramePhase phase);
  static void Clear();

 private:
  struct Running;
  static std::vector<std::unique_ptr<Running>>& All();
  static void Advance(Running& running);
};

}  // namespace glamlet
