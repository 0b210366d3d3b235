/*
 * Reads the playing time of an MP3 from the figures in its opening frame, without decoding any
 * sound. This happens on construction, so a clip without that frame is never made.
 */
#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/audio/mp3_info.h"
#include "engine/core/error.h"

namespace glamlet {
namespace {

int64_t BigEndian(std::string_view bytes) {
  int64_t value = 0;
  // Without the cast, a signed char of 0x80 or more would set all the higher bits. The bytes 0x01
  // 0x2C give 300.
  for (const char byte : bytes) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

float ReadLength(std::string_view mp3) {
  if (mp3.size() < Mp3Info::kChecksumOffset || mp3.substr(Mp3Info::kSignatureOffset, 4) != "Xing") {
    throw Error("not an MP3 clip that states its length");
  }
  const int64_t blocks = BigEndian(mp3.substr(Mp3Info::kBlockCountOffset, 4));
  const int64_t trim = BigEndian(mp3.substr(Mp3Info::kTrimOffset, 3));
  const int64_t delay = trim >> Mp3Info::kTrimBits;
  const int64_t padding = trim & ((1 << Mp3Info::kTrimBits) - 1);
  return static_cast<float>(blocks * Mp3Info::kSamplesPerBlock - delay - padding) / kSampleRate;
}

}  // namespace

// `mp3_` is declared before `length_`, so it is filled by the time ReadLength reads it.
AudioClip::AudioClip(std::string mp3) : mp3_(std::move(mp3)), length_(ReadLength(mp3_)) {}

std::string AudioClip::name() const { return std::filesystem::path(path()).stem(); }

}  // namespace glamlet
