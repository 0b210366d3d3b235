/*
 * Sends each sound either to the single music source or to a pool of effect sources. Music is
 * remembered as a request and read in the background, and a counter tells a late read from the
 * current one. An effect is loaded at once and played on an idle source, which a routine disables
 * afterwards to return it to the pool.
 */
#include "foundation/ui/sound_helper.h"

#include "foundation/resources/loader.h"
#include "foundation/ui/ui_manager.h"

namespace glamlet {
namespace {

constexpr float kSecondsUntilReuse = 0.1f;
constexpr float kMutedClipSeconds = 3.5f;
constexpr float kMissingClipSeconds = 1;

void Start(AudioSource& source, AudioClipPtr clip, bool loop, float volume) {
  source.SetEnabled(true);
  source.SetClip(std::move(clip));
  source.SetLoop(loop);
  source.SetVolume(volume);
  source.Play();
}

std::string ClipPath(const std::string& name) { return AssetsPath::SoundPath + name + ".mp3"; }

Routine FreeWhenPlayed(Ref<AudioSource> source) {
  // The wait is fixed when the effect starts: a clip of 2 seconds frees its source after 2.1.
  // Disabling is what marks it free for FreeEffectSource.
  co_await Seconds(source->clip()->length() + kSecondsUntilReuse);
  source->SetEnabled(false);
}

}  // namespace

SoundHelper& SoundHelper::Ins() {
  if (!_ins) {
    _ins = UiManager::_instance->Load3dItem(LoadPath)->Add<SoundHelper>();
    // Must run before anything plays, since NewSource copies the source found here.
    _ins->Init();
  }
  return *_ins;
}

void SoundHelper::PlaySound(const std::string& name, SoundType type, float soundval) {
  if (type == SoundType::kMusic) {
    requested_music_ = {name, soundval};
    if (BackSoundEnable) StartRequestedMusic();
  } else if (type != SoundType::kEffect || OtherSoundEnable) {
    // A volume of exactly 1 is replaced by the setting, while 0.5 is played as 0.5 whatever the
    // setting is.
    StartEffect(name, soundval == kUsualVolume ? soundValOther : soundval);
  }
}

AudioClipPtr SoundHelper::LoadSound(const std::string& name) {
  return Loader::LoadAsset<AudioClip>(ClipPath(name));
}

float SoundHelper::GetSoundTime(const std::string& name, float offset) const {
  // With effects off and an offset of 0.5, the answer is 4 seconds, whichever clip is named.
  if (!OtherSoundEnable) return offset + kMutedClipSeconds;
  const AudioClipPtr clip = LoadSound(name);
  return offset + (clip ? clip->length() : kMissingClipSeconds);
}

void SoundHelper::StopBackSound() {
  // Set even when no source exists yet, so that a track still being read is paused as soon as it
  // starts.
  music_paused_ = true;
  if (backSource) backSource->Pause();
}

void SoundHelper::PlayBackSound() {
  if (!BackSoundEnable || !requested_music_) return;
  music_paused_ = false;
  StartRequestedMusic();
  // StartRequestedMusic returns early for a track that is already set, so a paused one needs this.
  // During a read the source may still hold the previous track, which must stay as it is.
  if (!reading_music()) backSource->Resume();
}

void SoundHelper::StopOtherSound() {
  // Paused sources stay enabled, and so busy, until their routines free them.
  for (const Ref<AudioSource>& source : otherAudio) source->Pause();
}

void SoundHelper::SetSoundValBack(float volume) {
  soundValBack = volume;
  if (backSource) backSource->SetVolume(volume);
}

void SoundHelper::SetSoundValOther(float volume) {
  soundValOther = volume;
  for (const Ref<AudioSource>& source : otherAudio) source->SetVolume(volume);
}

// A track is a few megabytes to read and check, which took a frame's whole share of the main
// thread, so it is read in the background: a track not heard before starts a frame or two late.
void SoundHelper::StartRequestedMusic() {
  const auto [name, volume] = *requested_music_;
  if (!backSource) backSource = NewSource();
  if (backSource->clip() && backSource->clip()->name() == name) return;
  if (music_being_read_ == name) return;
  music_being_read_ = name;
  music_paused_ = false;
  // The read takes its number before loading begins, so a later read makes this one stale.
  const auto arrived = [this, read = ++music_reads_, volume](AudioClipPtr clip) {
    StartReadMusic(read, std::move(clip), volume);
  };
  // On false the clip is loaded on the spot and started within this call.
  if (!Loader::LoadAwaiterAsset<AudioClip>(ClipPath(name), this, arrived)) arrived(LoadSound(name));
}

void SoundHelper::StartReadMusic(int read, AudioClipPtr clip, float volume) {
  if (read != music_reads_) return;  // Another track was asked for since.
  // Cleared before the switch is checked, so that a track dropped because music is off can be read
  // again later.
  music_being_read_.reset();
  if (!BackSoundEnable) return;
  Start(*backSource, std::move(clip), /*loop=*/true, volume);
  if (music_paused_) backSource->Pause();
}

void SoundHelper::StartEffect(const std::string& name, float volume) {
  AudioClipPtr clip = LoadSound(name);
  if (!clip) return;
  const Ref<AudioSource> source = FreeEffectSource();
  Start(*source, std::move(clip), /*loop=*/false, volume);
  // Comes after Start, because the routine reads the length of the clip set there.
  StartRoutine(FreeWhenPlayed(source));
}

Ref<AudioSource> SoundHelper::FreeEffectSource() {
  for (const Ref<AudioSource>& source : otherAudio) {
    if (!source->enabled()) return source;
  }
  // The pool grows only when every source is busy, and keeps the new one for reuse.
  return otherAudio.emplace_back(NewSource());
}

Ref<AudioSource> SoundHelper::NewSource() {
  return object().AddCopyOf(sourceAudio->object())->Get<AudioSource>();
}

}  // namespace glamlet
