// What a Tween or Sequence handle points at: the timing of one tween, or of the tweens that make up
// a sequence. Game code has no use for it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/signal.h"
#include "engine/motion/tween.h"

namespace glamlet {

class Timeline {
 public:
  // `begin` is null when there is nothing to pose.
  static std::shared_ptr<Timeline> Start(const Owner& target, double seconds,
                                         std::function<Tween::Pose()> begin);
  static void KillAllOf(const Owner& target);
  // Only the frame loop calls these two.
  static void StepAll();
  static void Clear();

  bool playing() const;
  void Kill() { ended_ = true; }
  void SetPasses(int passes);

  // The length of one pass.
  double seconds() const { return seconds_; }
  // Takes `part` over, to start `offset` seconds into this timeline, which grows to hold it.
  void Insert(double offset, std::shared_ptr<Timeline> part);

  Ease ease = Ease::kOutQuad;
  double delay = 0;
  bool retraces = false;  // Every second pass runs backwards.
  Signal<> passed;
  Signal<> finished;

 private:
  // Both on the clock that drives it: game time, or the time into its sequence.
  double begins_at() const { return start_ + delay; }
  double ends_at() const { return begins_at() + seconds_ * passes_; }

  void KillPartsOf(const Owner& target);
  void AdvanceTo(double now);
  void PlayPasses(double elapsed);
  void Show(double progress);
  void PlayParts(double elapsed);
  double NextCueAfter(double time) const;

  Lifeline target_;
  double start_ = 0;
  double seconds_ = 0;
  int passes_ = 1;
  int passes_done_ = 0;
  bool ended_ = false;
  std::function<Tween::Pose()> begin_;
  Tween::Pose pose_;

  const Timeline* sequence_ = nullptr;  // The one that owns and drives this part.
  std::vector<std::shared_ptr<Timeline>> parts_;
  double parts_time_ = -1;  // How far they have been played.
};

}  // namespace glamlet
