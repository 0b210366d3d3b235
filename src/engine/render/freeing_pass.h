// Gives back the memory of what nothing uses: every picture that no live object shows leaves the
// GPU. Such a picture stays loaded, and returns when it is drawn again.
#pragma once

#include <memory>

namespace glamlet {

class FreeingPass {
 public:
  // The pass runs once the frame's objects that were destroyed are gone: at the end of this
  // frame's step, or of the next one's when no frame is being stepped.
  static FreeingPass Start();
  bool done() const { return *done_; }

  // The frame loop's part, once it has freed the destroyed objects.
  static void RunStarted();

 private:
  FreeingPass() = default;

  std::shared_ptr<bool> done_ = std::make_shared<bool>(false);
};

}  // namespace glamlet
