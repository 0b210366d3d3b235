#include "engine/render/texture.h"

#include <webp/decode.h>

#include "engine/core/error.h"

namespace glamlet {
namespace {

const uint8_t* AsBytes(const std::string& text) {
  return reinterpret_cast<const uint8_t*>(text.data());
}

}  // namespace

TexturePtr Texture::FromWebp(std::string webp) {
  WebPBitstreamFeatures features;
  if (WebPGetFeatures(AsBytes(webp), webp.size(), &features) != VP8_STATUS_OK) {
    throw Error("Not a WebP picture");
  }
  auto texture = std::make_shared<Texture>();
  texture->size_ = {features.width, features.height};
  texture->opaque_ = !features.has_alpha;
  texture->webp_ = std::move(webp);
  return texture;
}

TexturePtr Texture::FromBitmap(Bitmap bitmap) {
  auto texture = std::make_shared<Texture>();
  texture->size_ = bitmap.size;
  texture->opaque_ = bitmap.format == Bitmap::kRgb;
  texture->bitmap_ = std::move(bitmap);
  return texture;
}

Bitmap Texture::Pixels() const {
  if (webp_.empty()) return bitmap_;

  Bitmap pixels(size_, Bitmap::kRgba);
  WebPDecoderConfig config;
  WebPInitDecoderConfig(&config);
  config.output.colorspace = MODE_rgbA;  // Premultiplied.
  config.output.is_external_memory = 1;
  config.output.u.RGBA = {pixels.bytes.data(), static_cast<int>(pixels.row_bytes()),
                          pixels.bytes.size()};
  if (WebPDecode(AsBytes(webp_), webp_.size(), &config) != VP8_STATUS_OK) {
    throw Error("The picture '{}' is damaged", path());
  }
  return pixels;
}

Bitmap& Texture::Edit() {
  gpu_copy_is_current_ = false;
  return bitmap_;
}

}  // namespace glamlet
