#include "engine/motion/timeline.h"

#include <algorithm>
#include <limits>

#include "engine/core/error.h"
#include "engine/core/time.h"

namespace glamlet {
namespace {

// In the order of their start, so that the later of two writes last.
std::vector<std::shared_ptr<Timeline>> started_timelines;

}  // namespace

std::shared_ptr<Timeline> Timeline::Start(const Owner& target, double seconds,
                                          std::function<Tween::Pose()> begin) {
  const auto timeline = std::make_shared<Timeline>();
  timeline->target_ = target.lifeline();
  timeline->start_ = Time::game();
  timeline->seconds_ = std::max(seconds, 0.0);
  timeline->begin_ = std::move(begin);
  return started_timelines.emplace_back(timeline);
}

void Timeline::KillAllOf(const Owner& target) {
  for (const auto& timeline : started_timelines) timeline->KillPartsOf(target);
}

void Timeline::StepAll() {
  // What a callback starts waits for the next frame, so a tween may restart itself.
  const auto snapshot = started_timelines;
  for (const auto& timeline : snapshot) {
    if (!timeline->sequence_) timeline->AdvanceTo(Time::game());
  }
  std::erase_if(started_timelines,
                [](const auto& timeline) { return timeline->sequence_ || !timeline->playing(); });
}

void Timeline::Clear() { std::exchange(started_timelines, {}); }

bool Timeline::playing() const {
  return !ended_ && target_.alive() && (!sequence_ || sequence_->playing());
}

void Timeline::SetPasses(int passes) {
  if (passes == Tween::kForever && seconds_ == 0) {
    Kill();
    throw Error("A tween that takes no time cannot loop forever");
  }
  passes_ = passes == Tween::kForever ? passes : std::max(passes, 1);
}

void Timeline::Insert(double offset, std::shared_ptr<Timeline> part) {
  if (part->passes_ == Tween::kForever) throw Error("A sequence cannot hold an endless tween");
  part->sequence_ = this;
  part->start_ = offset;
  seconds_ = std::max(seconds_, part->ends_at());
  const auto place = std::ranges::upper_bound(parts_, part->begins_at(), {}, &Timeline::begins_at);
  parts_.insert(place, std::move(part));
}

void Timeline::KillPartsOf(const Owner& target) {
  if (target_ == target.lifeline()) Kill();
  for (const auto& part : parts_) part->KillPartsOf(target);
}

void Timeline::AdvanceTo(double now) {
  const double elapsed = now - begins_at();
  if (!playing() || elapsed < -Time::kTolerance) return;
  try {
    if (begin_) pose_ = std::exchange(begin_, nullptr)();
    PlayParts(elapsed);
    PlayPasses(elapsed);
  } catch (const std::exception& error) {
    Kill();  // A broken pose would fail again in every frame.
    Faults::Report(error.what());
  }
}

void Timeline::PlayPasses(double elapsed) {
  while (playing() && elapsed >= seconds_ * (passes_done_ + 1) - Time::kTolerance) {
    Show(1);
    if (playing()) passed.Emit();
    if (playing() && ++passes_done_ == passes_) {
      ended_ = true;
      finished.Emit();
    }
  }
  if (playing()) Show(elapsed / seconds_ - passes_done_);
}

void Timeline::Show(double progress) {
  const bool backwards = retraces && passes_done_ % 2 == 1;
  if (pose_) pose_(Eased(ease, static_cast<float>(backwards ? 1 - progress : progress)));
}

// A long frame is played cue by cue, so that each part finds what the earlier ones left.
void Timeline::PlayParts(double elapsed) {
  while (parts_time_ < elapsed) {
    parts_time_ = std::min(elapsed, NextCueAfter(parts_time_));
    // By index: a callback may add to its own sequence.
    for (size_t i = 0; i < parts_.size(); ++i) parts_[i]->AdvanceTo(parts_time_);
  }
}

double Timeline::NextCueAfter(double time) const {
  double next = std::numeric_limits<double>::infinity();
  for (const auto& part : parts_) {
    for (const double cue : {part->begins_at(), part->ends_at()}) {
      if (cue > time) next = std::min(next, cue);
    }
  }
  return next;
}

}  // namespace glamlet
