#include "bake/audio/mp3_encoder.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <string_view>

#include <lame/lame.h>

#include "engine/audio/mp3_info.h"
#include "engine/core/error.h"
#include "engine/core/owned.h"

namespace glamlet {
namespace {

constexpr float kVariableRateQuality = 4;  // 0 is the best and largest, 9 the smallest.

// MP3 blocks overlap their neighbours. A loop is therefore encoded with this much of its end
// before it and of its start after it; with silence there, the seam would click.
constexpr size_t kLoopMargin = Mp3Info::kSamplesPerBlock;

using Encoder = Owned<lame_global_flags, lame_close>;

Encoder NewEncoder() {
  // Setting an encoder up fills tables that all encoders share.
  static std::mutex mutex;
  const std::lock_guard lock(mutex);

  Encoder encoder(lame_init());
  if (!encoder) throw Error("cannot create the MP3 encoder");
  lame_set_in_samplerate(encoder.get(), kSampleRate);
  lame_set_out_samplerate(encoder.get(), kSampleRate);
  lame_set_VBR(encoder.get(), vbr_default);
  lame_set_VBR_quality(encoder.get(), kVariableRateQuality);
  if (lame_init_params(encoder.get()) < 0) throw Error("cannot set up MP3 encoding");
  return encoder;
}

int Checked(int bytes) {
  if (bytes < 0) throw Error("MP3 encoding failed");
  return bytes;
}

uint16_t Crc16(std::string_view bytes) {
  constexpr uint16_t kPolynomial = 0xA001;
  uint16_t crc = 0;
  for (const char byte : bytes) {
    crc ^= static_cast<uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1) ? kPolynomial : 0);
  }
  return crc;
}

void WriteBigEndian(std::string& mp3, size_t offset, int bytes, size_t value) {
  for (int i = 0; i < bytes; ++i) mp3[offset + i] = static_cast<char>(value >> 8 * (bytes - 1 - i));
}

// Encodes the recording and tells decoders to drop `margin` frames from each end of it.
std::string Encode(const Recording& recording, size_t margin) {
  const Encoder encoder = NewEncoder();
  const int frames = static_cast<int>(recording.size());
  const int capacity = frames + frames / 4 + 2 * 7200;  // LAME's worst case, and its flush.
  std::string mp3(capacity, '\0');
  auto* const out = reinterpret_cast<unsigned char*>(mp3.data());

  int size = Checked(lame_encode_buffer_interleaved_ieee_float(
      encoder.get(), &recording.front().left, frames, out, capacity));
  size += Checked(lame_encode_flush(encoder.get(), out + size, capacity - size));
  lame_get_lametag_frame(encoder.get(), out, capacity);
  mp3.resize(size);
  mp3.shrink_to_fit();

  const size_t delay = lame_get_encoder_delay(encoder.get()) + margin;
  const size_t padding = lame_get_encoder_padding(encoder.get()) + margin;
  WriteBigEndian(mp3, Mp3Info::kTrimOffset, 3, delay << Mp3Info::kTrimBits | padding);
  WriteBigEndian(mp3, Mp3Info::kChecksumOffset, 2,
                 Crc16(std::string_view(mp3).substr(0, Mp3Info::kChecksumOffset)));
  return mp3;
}

}  // namespace

std::string EncodeOneShot(const Recording& recording) { return Encode(recording, 0); }

std::string EncodeLoop(const Recording& recording) {
  const size_t margin = std::min(kLoopMargin, recording.size());
  Recording extended(recording.end() - margin, recording.end());
  extended.insert(extended.end(), recording.begin(), recording.end());
  extended.insert(extended.end(), recording.begin(), recording.begin() + margin);
  return Encode(extended, margin);
}

}  // namespace glamlet
