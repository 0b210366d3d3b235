// The layout of the information frame that opens every clip: a stereo MPEG-1 layer III file with a
// Xing table and a LAME tag. Numbers in it are big-endian.
#pragma once

#include <cstddef>

namespace glamlet {

// The one sample rate of all clips and of the mixer.
inline constexpr int kSampleRate = 44100;

struct Mp3Info {
  static constexpr int kSamplesPerBlock = 1152;

  static constexpr size_t kSignatureOffset = 36;   // "Xing".
  static constexpr size_t kBlockCountOffset = 44;  // 4 bytes.
  // 3 bytes: how many samples a decoder drops from the start, then how many from the end.
  static constexpr size_t kTrimOffset = 177;
  static constexpr int kTrimBits = 12;
  static constexpr size_t kChecksumOffset = 190;  // 2 bytes, over all that comes before.
};

}  // namespace glamlet
