// Fades an object together with everything below it. A group that has faded out takes no touch.
#pragma once

#include "engine/ui/visual.h"

namespace glamlet {

class CanvasGroup : public Copyable<CanvasGroup, Visual> {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  // With false, touches pass through to what lies underneath.
  void SetTakesTouch(bool takes_touch) { takes_touch_ = takes_touch; }

  void Configure(Properties& properties) override;
  void Affect(View& view) const override;

 private:
  float alpha_ = 1;
  bool takes_touch_ = true;
};

}  // namespace glamlet
