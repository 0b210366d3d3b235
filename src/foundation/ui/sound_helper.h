// Plays all of the game's audio by name: one looping track of music, and any number of effects.
//
//   SoundHelper::PlayEffect("get_suit");
//   SoundHelper::PlayMusic("bgm_pk", 0.5f);
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "foundation/resources/assets_path.h"

namespace glamlet {

enum class SoundType {
  kMusic = 1,
  kEffect = 2,
  kForcedEffect = 3,  // Plays even when effects are switched off.
};

class SoundHelper : public Component {
 public:
  static constexpr auto LoadPath = AssetsPath::SoundHelperPath;
  // As an effect's volume, it stands for the effect volume setting.
  static constexpr float kUsualVolume = 1;

  static SoundHelper& Ins();
  static void PlayEffect(const std::string& name, float volume = kUsualVolume) {
    Ins().PlaySound(name, SoundType::kEffect, volume);
  }
  // Does not restart a track that is already set.
  static void PlayMusic(const std::string& name, float volume = kUsualVolume) {
    Ins().PlaySound(name, SoundType::kMusic, volume);
  }

  void PlaySound(const std::string& name, SoundType type, float soundval);
  // A missing clip is a fault and gives null.
  static AudioClipPtr LoadSound(const std::string& name);
  // How long to wait for a clip to be heard out, plus `offset`.
  float GetSoundTime(const std::string& name, float offset) const;

  // Whether a track that was asked for is still being read; it starts when it is in.
  bool reading_music() const { return music_being_read_.has_value(); }

  void StopBackSound();
  // With music on, plays the track last asked for, from where it was paused.
  void PlayBackSound();
  void StopOtherSound();

  float SoundValBack() const { return soundValBack; }
  void SetSoundValBack(float volume);
  float SoundValOther() const { return soundValOther; }
  void SetSoundValOther(float volume);

  // The switches for music and for effects. Setting one neither starts nor stops anything.
  bool BackSoundEnable = true;
  bool OtherSoundEnable = true;

 private:
  struct MusicRequest {
    std::string name;
    float volume;
  };

  void Init() { sourceAudio = Find<AudioSource>("sourceAudio"); }
  void StartRequestedMusic();
  void StartReadMusic(int read, AudioClipPtr clip, float volume);
  void StartEffect(const std::string& name, float volume);
  Ref<AudioSource> FreeEffectSource();
  Ref<AudioSource> NewSource();

  static inline Ref<SoundHelper> _ins;

  Ref<AudioSource> sourceAudio;  // What the others are copies of.
  Ref<AudioSource> backSource;
  std::vector<Ref<AudioSource>> otherAudio;  // Each is busy while it is enabled.
  float soundValBack = 1;
  float soundValOther = 1;
  std::optional<MusicRequest> requested_music_;  // Noted also while music is off.
  std::optional<std::string> music_being_read_;
  int music_reads_ = 0;        // Only the latest read may start its track.
  bool music_paused_ = false;  // Stopped since the track was asked for.
};

}  // namespace glamlet
