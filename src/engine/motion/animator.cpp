/*
 * Plays one state at a time. Play begins a Playback, which ties the state's tracks to objects, and
 * OnFrame moves it on, poses the objects, raises the events that are due and goes over to the next
 * state. Setting a pose or raising an event can run game code that replaces the playback or
 * destroys the object, so StillPlays is asked again after each such call, and Advance holds its
 * own shared pointer meanwhile.
 */
#include "engine/motion/animator.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/time.h"
#include "engine/motion/animator_state.h"
#include "engine/scene/properties.h"

namespace glamlet {

// A state under way, with its tracks tied to the objects that were there when it began.
struct Animator::Playback {
  struct Channel {
    const AnimatorTrack& track;
    Ref<Object> target;
    // Seconds by which this target lags behind the state's start.
    double delay;
  };

  Playback(const AnimatorState& played, Object& root) : state(played) {
    // Events are sorted by time, so the last one is the latest.
    if (!state.events.empty()) length = state.events.back().time;
    for (const AnimatorTrack& track : state.tracks) {
      double delay = 0;
      // Each further target starts one stagger later. With a stagger of 0.1 and a last key at 0.2,
      // three targets get delays of 0, 0.1 and 0.2, and the length becomes 0.4.
      for (const Ref<Object>& target : track.Targets(root)) {
        channels.push_back({track, target, delay});
        length = std::max(length, delay + track.last_key_time());
        delay += track.stagger();
      }
    }
    // A length from the template wins, even over keys that come later.
    if (state.length) length = *state.length;
  }

  // For a state that is cut short. It must not hide `root`, on which the next state is to play.
  void JumpToLastPose(const Object& root) const {
    for (const auto& [track, target, delay] : channels) {
      const bool switches_root = track.sets_active() && target.get() == &root;
      if (target && !switches_root) track.Pose(*target, length - delay);
    }
  }

  const AnimatorState& state;
  std::vector<Channel> channels;
  double length = 0;
  double time = 0;
  size_t events_raised = 0;
};

Animator::Animator() : states_(std::make_shared<std::vector<AnimatorState>>()) {}

Animator::Animator(const Animator& other)
    : Copyable(other), states_(other.states_), start_(other.start_), real_time_(other.real_time_) {}

void Animator::Configure(Properties& properties) {
  const Json* states = properties.Take("states");
  if (!states) throw Error("an animator needs states");
  states_ = std::make_shared<std::vector<AnimatorState>>(
      AnimatorState::ReadAll(*states, properties.links(), object()));
  // Looks the state up only to throw now, not when the object first becomes active.
  if (properties.Read("start", start_)) StateNamed(start_);
  properties.Read("real_time", real_time_);
}

void Animator::Play(std::string_view state) {
  const AnimatorState& chosen = StateNamed(state);
  // On an inactive object the start state stays due, and replaces this one when the object becomes
  // active.
  if (object().active_in_scene()) awaits_start_ = false;
  // Emptied before the jump, so that a Play called from within its poses does not jump the same
  // state again.
  const std::shared_ptr<Playback> cut_short = std::exchange(playback_, nullptr);
  if (cut_short && cut_short->state.next != cut_short->state.name) {
    cut_short->JumpToLastPose(object());
  }
  advanced_at_ = Now();
  Pose(*Begin(chosen), 0);
}

void Animator::OnEnable() {
  // Time that passed while disabled does not count.
  advanced_at_ = Now();
  if (awaits_start_ && !start_.empty()) Play(start_);
}

void Animator::OnDisable() {
  // Only an inactive object starts afresh. When the animator alone is disabled, its state goes on
  // later from where it stood.
  if (!object().active_in_scene()) awaits_start_ = true;
}

void Animator::OnFrame() {
  if (playback_) Advance(Now() - std::exchange(advanced_at_, Now()));
}

const AnimatorState& Animator::StateNamed(std::string_view name) const {
  const auto found = std::ranges::find(*states_, name, &AnimatorState::name);
  if (found == states_->end()) throw Error("'{}' has no state '{}'", object().Path(), name);
  return *found;
}

// Looks through the states first, because handlers_[event] would quietly make an entry for a
// misspelled name.
Signal<>& Animator::HandlersOf(const std::string& event) {
  for (const AnimatorState& state : *states_) {
    if (std::ranges::count(state.events, event, &AnimatorState::Event::name))
      return handlers_[event];
  }
  throw Error("'{}' has no animation event '{}'", object().Path(), event);
}

double Animator::Now() const { return real_time_ ? Time::real() : Time::game(); }

bool Animator::StillPlays(const Playback& playback) const {
  return alive() && playback_.get() == &playback;
}

std::shared_ptr<Animator::Playback> Animator::Begin(const AnimatorState& state) {
  return playback_ = std::make_shared<Playback>(state, object());
}

void Animator::Advance(double seconds) {
  // The time left over at a state's end goes to the next, so that loops do not drift.
  for (std::shared_ptr<Playback> playback = playback_;;) {
    // With a length of 0.5, a step of 0.1 from 0.45 gives 0.55: the state is posed at 0.5, and the
    // next one begins with the 0.05 left over.
    const double time = playback->time + seconds;
    playback->time = std::min(time, playback->length);
    Pose(*playback, playback->time);
    RaiseDueEvents(*playback);
    if (!StillPlays(*playback) || time < playback->length - Time::kTolerance) return;

    // A state has no length once all that it moved is destroyed.
    if (playback->state.next.empty() || playback->length <= 0) return playback_.reset();
    // May be just below zero when the state ended within the tolerance; the next state then makes
    // up for it.
    seconds = time - playback->length;
    playback = Begin(StateNamed(playback->state.next));
  }
}

void Animator::Pose(const Playback& playback, double time) {
  for (const auto& [track, target, delay] : playback.channels) {
    if (target && StillPlays(playback)) track.Pose(*target, time - delay);
  }
}

void Animator::RaiseDueEvents(Playback& playback) {
  const std::vector<AnimatorState::Event>& events = playback.state.events;
  while (StillPlays(playback) && playback.events_raised < events.size() &&
         events[playback.events_raised].time <= playback.time + Time::kTolerance) {
    // Counted before the handlers run, so that an event is raised once whatever they do.
    handlers_[events[playback.events_raised++].name].Emit();
  }
}

}  // namespace glamlet
