// Gives back the memory of what nothing uses: every picture that no live object shows leaves the
// GPU. Such a picture stays loaded, and returns when it is drawn again.
#pragma once

#include <memory>

namespace glamlet {

class FreeingPass {
 public:
  // The pass runs at the start of the next frame.
  static FreeingPass Start();
  bool done() const { return *done_; }

 private:
  FreeingPass() = default;

  std::shared_ptr<bool> done_ = std::make_shared<bool>(false);
};

}  // namespace glamlet
