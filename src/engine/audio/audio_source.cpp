#include "engine/audio/audio_source.h"

#include <limits>

#include "engine/core/time.h"
#include "engine/scene/focus.h"

namespace glamlet {

AudioSource::AudioSource(const AudioSource& other)
    : Copyable(other), clip_(other.clip_), loop_(other.loop_), volume_(other.volume_) {}

void AudioSource::SetClip(AudioClipPtr clip) {
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  if (playback_) playback_->SetVolume(volume);
}

void AudioSource::Play() {
  Stop();
  if (clip_ && running()) state_ = State::kPlaying;
  asked_while_away_ = !Focus::focused();
}

void AudioSource::Pause() {
  if (playing()) SetState(State::kPaused);
}

void AudioSource::Resume() {
  if (paused()) SetState(State::kPlaying);
}

void AudioSource::Stop() {
  state_ = State::kStopped;
  begun_ = false;
  playback_.reset();
}

void AudioSource::OnLateFrame() {
  if (!playing()) return;
  if (!Focus::focused()) {
    // Music waits its turn, and so does an effect asked for before the focus went, as a phone
    // pauses a sound that has just begun. Effects asked for while away would all go off together
    // on return.
    if (!begun_ && !loop_ && asked_while_away_) Stop();
    return;
  }
  if (!begun_) return Begin();

  // The playback is left to end by itself: the mixer runs a little behind the frames.
  seconds_left_ -= Time::real_delta();
  if (seconds_left_ <= 0) state_ = State::kStopped;
}

void AudioSource::OnFocus(bool focused) {
  if (playback_) playback_->SetPaused(paused() || !focused);
}

void AudioSource::SetState(State state) {
  state_ = state;
  OnFocus(Focus::focused());
}

void AudioSource::Begin() {
  begun_ = true;
  seconds_left_ = loop_ ? std::numeric_limits<float>::infinity() : clip_->length();
  playback_ = Playback::Start(clip_, loop_, volume_);
}

}  // namespace glamlet
