// The sound output, open for as long as this object lives. Without one, or on a machine that has
// no output, every AudioSource behaves as usual but is silent and decodes nothing.
#pragma once

namespace glamlet {

class AudioDevice {
 public:
  AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  static bool is_open() { return is_open_; }

 private:
  static inline bool is_open_ = false;
};

}  // namespace glamlet
