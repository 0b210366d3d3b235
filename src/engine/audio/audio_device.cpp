#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/mp3_info.h"
#include "engine/core/log.h"

namespace glamlet {
namespace {

constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;  // 23 ms: a tap still feels answered at once.
// The mixer keeps the clips' own format whatever the hardware wants. Were each clip resampled by
// itself, a loop would click at its seam.
constexpr int kNoFormatChanges = 0;

}  // namespace

AudioDevice::AudioDevice() {
  is_open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
             Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr,
                                 kNoFormatChanges) == 0;
  if (!is_open_) {
    Log::Warning("Playing without sound: {}", SDL_GetError());
    return;
  }
  Mix_AllocateChannels(0);  // Playback adds them as it needs them.
}

AudioDevice::~AudioDevice() {
  if (is_open_) Mix_CloseAudio();
  is_open_ = false;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace glamlet
