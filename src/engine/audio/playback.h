// One clip sounding in the mixer, until it ends or this object is destroyed. A short clip is
// decoded whole and any number of them overlap. A long one is decoded piece by piece on the
// mixer's thread; there is one such stream, so a new long clip ends the one before.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace glamlet {

class Playback {
 public:
  // Seconds from which a clip counts as long.
  static constexpr float kStreamedLength = 8;

  // Null while no AudioDevice is open. Throws when the clip cannot be decoded.
  static std::unique_ptr<Playback> Start(AudioClipPtr clip, bool loop, float volume);

  virtual ~Playback() = default;

  virtual void SetVolume(float volume) = 0;
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace glamlet
