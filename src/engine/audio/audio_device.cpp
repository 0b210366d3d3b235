#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/audio/mp3_info.h"
#include "engine/core/log.h"

namespace glamlet {
namespace {

constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;  // 23 ms: a tap still feels answered at once.
// The mixer keeps the clips' own format whatever the hardware wants. Were each clip resampled by
// itself, a loop would click at its seam.
constexpr int kNoFormatChanges = 0;

// On a machine with no sound card, the ALSA library that the mixer loads writes a screenful of its
// own errors to the terminal. The warning below already says all of it in one line.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void QuietenAlsa() {
  using Handler = decltype(&IgnoreAlsaError);
  // Left open, so that the mixer loads the same copy and keeps the handler.
  void* const alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (!alsa) return;
  const auto set_handler =
      reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (set_handler) set_handler(IgnoreAlsaError);
}

}  // namespace

AudioDevice::AudioDevice() {
  QuietenAlsa();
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
