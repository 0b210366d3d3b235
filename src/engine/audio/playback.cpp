/*
 * Plays clips through SDL_mixer in one of two ways, chosen by length in Playback::Start. A short
 * clip becomes a decoded chunk, shared through a small cache, on a mixer channel held until the
 * object is destroyed. A long one uses the mixer's single music stream, and newest_ records which
 * object may still control it. Start and the volume and pause calls first check that the device is
 * open, since a playback can outlive it.
 */
#include "engine/audio/playback.h"

#include <algorithm>
#include <cmath>
#include <list>

#include <SDL_mixer.h>

#include "engine/audio/audio_device.h"
#include "engine/core/error.h"
#include "engine/core/owned.h"

namespace glamlet {
namespace {

constexpr int kForever = -1;
constexpr int kCloseWhenDone = 1;
constexpr size_t kClipsKeptDecoded = 24;

using ChunkPtr = std::shared_ptr<Mix_Chunk>;

int MixerVolume(float volume) {
  // Rounds to the mixer's whole steps: 0.5 becomes 64 of 128.
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The stream reads the clip's own bytes without copying them, so the clip must outlive it.
SDL_RWops* Open(const AudioClip& clip) {
  return SDL_RWFromConstMem(clip.mp3().data(), static_cast<int>(clip.mp3().size()));
}

[[noreturn]] void ThrowCannotPlay(const AudioClip& clip) {
  throw Error("cannot play {}: {}", clip.path(), Mix_GetError());
}

// Decoding takes longer than all the rest of a frame's work, and the same few effects come again
// and again.
ChunkPtr Decoded(const AudioClipPtr& clip) {
  using Kept = std::pair<AudioClipPtr, ChunkPtr>;
  // The front is the clip used last, so the back is the one to drop.
  static std::list<Kept> latest_first;
  if (const auto kept = std::ranges::find(latest_first, clip, &Kept::first);
      kept != latest_first.end()) {
    // Splicing relinks the entry without moving it, so `kept` stays valid for the return.
    latest_first.splice(latest_first.begin(), latest_first, kept);
    return kept->second;
  }
  const ChunkPtr chunk(Mix_LoadWAV_RW(Open(*clip), kCloseWhenDone), &Mix_FreeChunk);
  if (!chunk) ThrowCannotPlay(*clip);
  // A playback that still uses the dropped chunk holds its own share, so its samples stay.
  if (latest_first.size() == kClipsKeptDecoded) latest_first.pop_back();
  latest_first.emplace_front(clip, chunk);
  return chunk;
}

// Keeps its mixer channel even after the clip has ended, so it can never affect another's sound.
class ChannelPlayback final : public Playback {
 public:
  ChannelPlayback(const AudioClipPtr& clip, bool loop, float volume) : chunk_(Decoded(clip)) {
    channel_ = FindFreeChannel();
    Mix_GroupChannel(channel_, kTaken);
    // Set before playing, because a reused channel still has the volume of its last clip.
    SetVolume(volume);
    Mix_PlayChannel(channel_, chunk_.get(), loop ? kForever : 0);
  }

  ~ChannelPlayback() override {
    if (!AudioDevice::is_open()) return;
    // Halting comes before chunk_ is released, as the mixer reads those samples while the channel
    // plays.
    Mix_HaltChannel(channel_);
    Mix_GroupChannel(channel_, kFree);
  }

  void SetVolume(float volume) override {
    if (AudioDevice::is_open()) Mix_Volume(channel_, MixerVolume(volume));
  }

  void SetPaused(bool paused) override {
    if (AudioDevice::is_open()) paused ? Mix_Pause(channel_) : Mix_Resume(channel_);
  }

 private:
  enum ChannelGroup { kFree, kTaken };

  // Reuses a channel handed back to kFree, or adds one. Passing -1 only asks for the count, and
  // channels count from zero, so with 8 allocated the new one is number 8.
  static int FindFreeChannel() {
    if (const int channel = Mix_GroupAvailable(kFree); channel >= 0) return channel;
    const int count = Mix_AllocateChannels(-1);
    Mix_AllocateChannels(count + 1);
    return count;
  }

  ChunkPtr chunk_;
  int channel_;
};

// Once a newer stream has started, HasStream is false for the older object, so its calls cannot
// alter the newer clip's sound.
class StreamPlayback final : public Playback {
 public:
  StreamPlayback(AudioClipPtr clip, bool loop, float volume)
      : clip_(std::move(clip)), music_(Mix_LoadMUSType_RW(Open(*clip_), MUS_MP3, kCloseWhenDone)) {
    if (!music_) ThrowCannotPlay(*clip_);
    Mix_VolumeMusic(MixerVolume(volume));
    if (Mix_PlayMusic(music_.get(), loop ? kForever : 0) != 0) ThrowCannotPlay(*clip_);
    newest_ = this;
  }

  ~StreamPlayback() override {
    // An older stream destroyed late must not clear the claim of a newer one.
    if (newest_ == this) newest_ = nullptr;
  }

  void SetVolume(float volume) override {
    if (HasStream()) Mix_VolumeMusic(MixerVolume(volume));
  }

  void SetPaused(bool paused) override {
    if (HasStream()) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  }

 private:
  bool HasStream() const { return newest_ == this && AudioDevice::is_open(); }

  static inline const StreamPlayback* newest_ = nullptr;

  AudioClipPtr clip_;  // The mixer's thread reads its bytes until music_ is freed.
  // Must stay below clip_: it is loaded from that clip's bytes and, as members are destroyed in
  // reverse order, freed before them.
  Owned<Mix_Music, Mix_FreeMusic> music_;
};

}  // namespace

std::unique_ptr<Playback> Playback::Start(AudioClipPtr clip, bool loop, float volume) {
  if (!AudioDevice::is_open()) return nullptr;
  // A clip of exactly kStreamedLength is streamed.
  if (clip->length() < kStreamedLength)
    return std::make_unique<ChannelPlayback>(clip, loop, volume);
  return std::make_unique<StreamPlayback>(std::move(clip), loop, volume);
}

}  // namespace glamlet
