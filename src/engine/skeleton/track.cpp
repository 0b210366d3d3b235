/*
 * Works out a pose from the rest pose, the current animation and a fading copy of the pose before
 * it. Play takes that copy, Advance moves the time on, and CurrentPose changes nothing.
 */
#include "engine/skeleton/track.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/core/time.h"

namespace glamlet {

Track::Track(const Track& other) : data_(other.data_) {
  if (other.current_) Play(other.current_->animation->name, other.current_->loop);
}

TrackEntry& Track::Play(std::string_view animation, bool loop) {
  const SkeletonAnimation& next = data_->GetAnimation(animation);
  if (has_moved_) {
    // Taken before current_ is replaced. During a blend it holds the blended pose, so a quick
    // second Play does not jump.
    mix_from_ = CurrentPose();
    mix_seconds_left_ = data_->mix_seconds;
  }
  current_ = std::make_unique<TrackEntry>(&next, loop);
  return *current_;
}

void Track::Clear() {
  current_.reset();
  has_moved_ = false;
  mix_seconds_left_ = 0;
}

void Track::Advance(float seconds) {
  mix_seconds_left_ -= seconds;
  if (!current_ || current_->finished) return;

  has_moved_ = true;
  TrackEntry& entry = *current_;
  const float duration = entry.animation->duration;
  entry.time += seconds;
  if (entry.time < duration - Time::kTolerance) return;

  entry.finished = !entry.loop;
  // With a duration of 2, a time of 2.2 wraps to 0.2. A lap that ends within the tolerance short
  // of 2 would go below zero, so max makes it 0.
  entry.time = entry.loop ? std::fmod(std::max(entry.time - duration, 0.f), duration) : duration;
  entry.completed.Emit();
}

Pose Track::CurrentPose() const {
  Pose pose = data_->RestPose();
  if (current_) current_->animation->Apply(current_->time, pose);
  if (mix_seconds_left_ > 0) {
    pose.MixBones(mix_from_, glm::smoothstep(0.f, data_->mix_seconds, mix_seconds_left_));
  }
  return pose;
}

}  // namespace glamlet
