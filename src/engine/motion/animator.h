// Plays named states, each a set of key-framed tracks on its object and the objects below it. A
// state that has ended leaves its last pose and no longer overrides code. An animator that is
// disabled, or on an inactive object, stands still.
//
//   animator:
//     start: Open            played whenever the object becomes active
//     real_time: true        runs on while the game is unfocused or slowed down
//     states:
//       Open:
//         then: Idle         the state that follows, or
//         loop: true
//         length: 0.5        by default, up to the last key or event
//         tracks:
//           bg:scale: [[0, 0.6], [0.35, 1, out_back]]
//           "Star*:alpha": {stagger: 0.1, keys: [[0, 0], [0.2, 1]]}
//         events: [[0.2, Chime]]
//
// A track is named "path:property"; with "." or no path it moves the object itself. A name that
// ends in * matches all siblings that begin so, each playing `stagger` seconds after the one
// before. A key is [time, value], or [time, value, ease] with the ease that leads into it (see
// ease.h; by default linear). The properties:
//
//   shift, shift_x, shift_y    an offset from wherever the template, code or a layout puts it
//   scale, scale_x, scale_y    shift and scale take [x, y], or one number for both
//   rotation, width, height
//   alpha                      of a canvas group, which is added when missing
//   color                      of its graphic
//   fill                       of its image
//   active, touch              true or false; without touch, taps pass through it
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace glamlet {

struct AnimatorState;

class Animator : public Copyable<Animator> {
 public:
  Animator();
  // The copy shares the states, and has neither handlers nor a state under way.
  Animator(const Animator& other);

  // Shows the state's first pose at once and plays on from there. A state that is cut short jumps
  // to its last pose first, so nothing is left half-faded; a loop stays where it is. Throws when
  // there is no such state.
  void Play(std::string_view state);
  bool playing() const { return playback_ != nullptr; }

  // Throws when no state has an event of that name.
  template <class T, class Handler>
  void OnEvent(const std::string& event, T* owner, Handler handler) {
    HandlersOf(event).Connect(owner, std::move(handler));
  }

  void Configure(Properties& properties) override;

 private:
  struct Playback;

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  const AnimatorState& StateNamed(std::string_view name) const;
  Signal<>& HandlersOf(const std::string& event);
  double Now() const;
  // Poses and events call game code, which may play another state or destroy the object.
  bool StillPlays(const Playback& playback) const;

  std::shared_ptr<Playback> Begin(const AnimatorState& state);
  void Advance(double seconds);
  void Pose(const Playback& playback, double time);
  void RaiseDueEvents(Playback& playback);

  std::shared_ptr<const std::vector<AnimatorState>> states_;
  std::string start_;
  bool real_time_ = false;

  std::map<std::string, Signal<>> handlers_;
  std::shared_ptr<Playback> playback_;
  double advanced_at_ = 0;
  bool awaits_start_ = true;
};

}  // namespace glamlet
