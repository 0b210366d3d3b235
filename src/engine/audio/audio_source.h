// Plays one clip at a time. It waits while the game is unfocused, and stops when it is disabled or
// its object is hidden.
//
//   audio_source:            no settings
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/playback.h"
#include "engine/scene/component.h"

namespace glamlet {

class AudioSource : public Copyable<AudioSource> {
 public:
  AudioSource() = default;
  // A copy has the same settings and is stopped.
  AudioSource(const AudioSource& other);

  const AudioClipPtr& clip() const { return clip_; }
  // Stops what was playing. The clip may be null.
  void SetClip(AudioClipPtr clip);
  bool loop() const { return loop_; }
  // Counts for a Play of this frame or a later one.
  void SetLoop(bool loop) { loop_ = loop; }
  float volume() const { return volume_; }
  // From 0 to 1.
  void SetVolume(float volume);

  // Plays the clip from its start; does nothing without a clip or while not running(). The sound
  // sets in at the end of the frame, so loop and volume may still be set after this call. While
  // the game is unfocused it waits for the focus, but a clip that does not loop and was asked for
  // meanwhile is dropped.
  void Play();
  void Pause();
  // Goes on from where it was paused; does nothing unless paused().
  void Resume();
  void Stop();

  // These follow the frame clock, so they are the same with and without a sound device.
  bool playing() const { return state_ == State::kPlaying; }
  bool paused() const { return state_ == State::kPaused; }

 protected:
  void OnLateFrame() override;
  void OnFocus(bool focused) override;
  void OnDisable() override { Stop(); }

 private:
  enum class State { kStopped, kPlaying, kPaused };

  void SetState(State state);
  void Begin();

  AudioClipPtr clip_;
  bool loop_ = false;
  float volume_ = 1;

  State state_ = State::kStopped;
  bool asked_while_away_ = false;
  bool begun_ = false;
  float seconds_left_ = 0;
  std::unique_ptr<Playback> playback_;
};

}  // namespace glamlet
