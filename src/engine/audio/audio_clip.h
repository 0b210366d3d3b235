// A piece of music or a sound effect. It stays compressed; only playing it decodes anything.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"

namespace glamlet {

class AudioClip : public Asset {
 public:
  // Throws when `mp3` does not open with the frame that states its length.
  explicit AudioClip(std::string mp3);

  // The file name of its path, without the extension.
  std::string name() const;
  // In seconds.
  float length() const { return length_; }
  const std::string& mp3() const { return mp3_; }

 private:
  std::string mp3_;
  float length_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace glamlet
