// Plays a skeleton's animations one at a time, blending each in from wherever the last one stood.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/skeleton/skeleton_data.h"

namespace glamlet {

// One playing of an animation. Its handlers go with it when another takes its place.
struct TrackEntry {
  const SkeletonAnimation* animation;
  bool loop;
  float time = 0;
  bool finished = false;  // It does not loop and holds its last pose.
  // Raised at the end, or at the end of every lap. A handler may play something else.
  Signal<> completed;
};

class Track {
 public:
  explicit Track(SkeletonDataPtr data) : data_(std::move(data)) {}
  // A copy plays the same animation from its start, with no handlers.
  Track(const Track& other);
  Track& operator=(const Track&) = delete;

  // Starts the animation from its beginning. Throws, changing nothing, for an unknown name.
  TrackEntry& Play(std::string_view animation, bool loop);
  // Goes back to the rest pose at once.
  void Clear();
  // The entry last played, finished or not; null when there is none.
  TrackEntry* current() const { return current_.get(); }

  void Advance(float seconds);
  Pose CurrentPose() const;

 private:
  SkeletonDataPtr data_;
  std::unique_ptr<TrackEntry> current_;
  bool has_moved_ = false;  // Until then there is nothing on screen to blend from.
  Pose mix_from_;
  float mix_seconds_left_ = 0;
};

}  // namespace glamlet
