/*
 * Encodes premultiplied RGBA pixels as a lossless WebP file in memory. EncodeWebp undoes the
 * premultiplication, hands libwebp the pixels as ARGB words and collects its output through
 * AppendTo. PictureAsset stores the picture's header ahead of that file.
 */
#include "bake/drawing/webp.h"

#include <algorithm>
#include <memory>

#include <webp/encode.h>

#include "engine/assets/byte_stream.h"

namespace glamlet {
namespace {

// Our art is flat colour and smooth gradients. Lossless keeps its edges and gradients clean, and
// at a low effort it is as quick to encode as a good lossy picture.
constexpr int kLosslessEffort = 1;

// WebP holds straight alpha.
std::vector<uint32_t> StraightArgb(const Bitmap& pixels) {
  std::vector<uint32_t> argb(pixels.bytes.size() / Bitmap::kRgba);
  const uint8_t* pixel = pixels.bytes.data();
  for (uint32_t& word : argb) {
    const uint32_t alpha = pixel[3];
    const auto straight = [alpha](uint32_t channel) {
      // Divides with rounding: 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. The limit keeps
      // a channel that exceeds its alpha from spilling into the neighbouring bits of the word.
      return alpha == 255 ? channel : std::min(255u, (channel * 255 + alpha / 2) / alpha);
    };
    // Clear pixels keep the 0 that the vector gave them, and the division never meets an alpha of
    // 0.
    if (alpha > 0) {
      word = alpha << 24 | straight(pixel[0]) << 16 | straight(pixel[1]) << 8 | straight(pixel[2]);
    }
    pixel += Bitmap::kRgba;
  }
  return argb;
}

// The library calls this with each piece of output; returning 0 would abort the encoding.
int AppendTo(const uint8_t* data, size_t size, const WebPPicture* picture) {
  static_cast<std::string*>(picture->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
  return true;
}

}  // namespace

std::string EncodeWebp(const Bitmap& pixels) {
  WebPConfig config;
  WebPPicture picture;
  if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, kLosslessEffort) ||
      !WebPPictureInit(&picture)) {
    throw Error("the WebP library has another version than its header");
  }
  // This frees only what the library allocated itself. The pixels stay with the `argb` vector.
  const std::unique_ptr<WebPPicture, decltype(&WebPPictureFree)> release(&picture,
                                                                         &WebPPictureFree);
  std::vector<uint32_t> argb = StraightArgb(pixels);
  std::string file;
  picture.use_argb = true;
  // The stride counts words, not bytes, so it equals the width.
  picture.width = picture.argb_stride = pixels.size.x;
  picture.height = pixels.size.y;
  picture.argb = argb.data();
  picture.writer = AppendTo;
  picture.custom_ptr = &file;
  if (!WebPEncode(&config, &picture)) {
    throw Error("cannot compress a picture of {}x{} pixels", pixels.size.x, pixels.size.y);
  }
  return file;
}

BakedAsset PictureAsset(std::string path, const Bitmap& pixels, const PictureHeader& header) {
  ByteWriter stored;
  stored.Write(header);
  stored.Append(EncodeWebp(pixels));
  return {std::move(path), AssetKind::kPicture, stored.bytes()};
}

}  // namespace glamlet
