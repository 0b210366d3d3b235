#include "engine/render/offscreen_target.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/core/error.h"

namespace glamlet {
namespace {

constexpr int kBandRows = 64;

// Byte by byte, which the compiler turns into a quick loop; copying each pixel as a range of three
// bytes took most of a photo's time.
void DropAlpha(const uint8_t* rgba, uint8_t* rgb, int pixels) {
  for (int pixel = 0; pixel < pixels; ++pixel, rgba += Bitmap::kRgba, rgb += Bitmap::kRgb) {
    rgb[0] = rgba[0];
    rgb[1] = rgba[1];
    rgb[2] = rgba[2];
  }
}

}  // namespace

OffscreenTarget::OffscreenTarget(PixelSize size) {
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_framebuffer_);
  glGenRenderbuffers(1, &pixels_);
  glBindRenderbuffer(GL_RENDERBUFFER, pixels_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixels_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Release();
    throw Error("Cannot draw a picture of {}x{} pixels", size.x, size.y);
  }
}

Bitmap OffscreenTarget::Read(const PixelRect& area) const {
  // GL ES reads only with alpha, and bottom row first. A band at a time, so that the picture is
  // the only copy of the whole.
  Bitmap band({area.size.x, std::min(area.size.y, kBandRows)}, Bitmap::kRgba);
  Bitmap picture(area.size, Bitmap::kRgb);
  for (int first = 0; first < area.size.y; first += band.size.y) {
    const int rows = std::min(band.size.y, area.size.y - first);
    glReadPixels(area.min.x, area.min.y + first, area.size.x, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                 band.bytes.data());
    for (int row = 0; row < rows; ++row) {
      DropAlpha(band.pixel(0, row), picture.pixel(0, area.size.y - 1 - first - row), area.size.x);
    }
  }
  return picture;
}

void OffscreenTarget::Release() {
  glBindFramebuffer(GL_FRAMEBUFFER, previous_framebuffer_);
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &pixels_);
}

}  // namespace glamlet
