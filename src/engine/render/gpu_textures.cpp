#include "engine/render/gpu_textures.h"

#include <algorithm>
#include <string>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/core/faults.h"
#include "engine/core/threads.h"

namespace glamlet {
namespace {

Bitmap OnePixel(uint8_t every_channel) {
  Bitmap pixel({1, 1}, Bitmap::kRgba);
  std::ranges::fill(pixel.bytes, every_channel);
  return pixel;
}

void Send(const Bitmap& pixels, GLint stored_format, GLenum format) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, stored_format, pixels.size.x, pixels.size.y, 0, format,
               GL_UNSIGNED_BYTE, pixels.bytes.data());
}

// Glyphs are made at the size they are shown, and mipmaps would smear neighbours together.
void FillWithCoverage(const Bitmap& pixels) {
  Send(pixels, GL_R8, GL_RED);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // The one channel in all four is premultiplied white.
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
}

void FillWithPicture(const Bitmap& pixels) {
  const bool has_alpha = pixels.format == Bitmap::kRgba;
  Send(pixels, has_alpha ? GL_RGBA8 : GL_RGB8, has_alpha ? GL_RGBA : GL_RGB);
  glGenerateMipmap(GL_TEXTURE_2D);
  // Blending two levels would double the texel reads, which is most of a frame without a GPU.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void Fill(GLuint name, const Bitmap& pixels) {
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (pixels.format == Bitmap::kCoverage) return FillWithCoverage(pixels);
  FillWithPicture(pixels);
}

struct Decoded {
  Bitmap pixels;
  std::string failure;
};

Decoded Decode(const Texture& picture) {
  try {
    return {picture.Pixels()};
  } catch (const std::exception& error) {
    return {OnePixel(0), error.what()};
  }
}

}  // namespace

GpuTextures::GpuTextures() {
  glGenTextures(1, &white_);
  Fill(white_, OnePixel(0xff));
}

GpuTextures::~GpuTextures() {
  ReleaseAllBut({});
  glDeleteTextures(1, &white_);
}

template <class Predicate>
void GpuTextures::ReleaseIf(Predicate unwanted) {
  std::erase_if(copies_, [&](const Copy& copy) {
    if (!unwanted(copy.texture)) return false;
    glDeleteTextures(1, &copy.name);
    if (const TexturePtr texture = copy.texture.lock()) {
      texture->gpu_name_ = 0;
      texture->gpu_copy_is_current_ = false;
    }
    return true;
  });
}

void GpuTextures::Prepare(const DrawList& list) {
  // Found here rather than told by a destructor, so that a texture may die on any thread.
  ReleaseIf([](const std::weak_ptr<Texture>& texture) { return texture.expired(); });

  std::vector<Texture*> compressed;
  for (const DrawList::Batch& batch : list.batches()) {
    Texture* texture = batch.brush.texture;
    if (!texture || std::exchange(texture->gpu_copy_is_current_, true)) continue;
    if (texture->webp_.empty()) {
      Upload(*texture, texture->bitmap_);
    } else {
      compressed.push_back(texture);
    }
  }
  if (!compressed.empty()) DecodeAndUpload(compressed);
}

void GpuTextures::Bind(const Texture* texture) const {
  glBindTexture(GL_TEXTURE_2D, texture ? texture->gpu_name_ : white_);
}

void GpuTextures::ReleaseAllBut(std::span<const Texture* const> kept) {
  ReleaseIf([kept](const std::weak_ptr<Texture>& copied) {
    const TexturePtr texture = copied.lock();
    return !texture || std::ranges::find(kept, texture.get()) == kept.end();
  });
}

void GpuTextures::DecodeAndUpload(const std::vector<Texture*>& pictures) {
  std::vector<Decoded> results(pictures.size());
  ForEachInParallel(pictures.size(), [&](size_t i) { results[i] = Decode(*pictures[i]); });
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Decoded decoded = std::move(results[i]);
    if (!decoded.failure.empty()) {
      Faults::Report(decoded.failure);
      pictures[i]->opaque_ = false;
    }
    Upload(*pictures[i], decoded.pixels);
  }
}

void GpuTextures::Upload(Texture& texture, const Bitmap& pixels) {
  if (!texture.gpu_name_) {
    glGenTextures(1, &texture.gpu_name_);
    copies_.push_back({texture.weak_from_this(), texture.gpu_name_});
  }
  Fill(texture.gpu_name_, pixels);
}

}  // namespace glamlet
