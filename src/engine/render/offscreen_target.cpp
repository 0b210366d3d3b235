#include "engine/render/offscreen_target.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/core/error.h"

namespace glamlet {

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
  // GL ES reads only with alpha, and bottom row first.
  Bitmap raw(area.size, Bitmap::kRgba);
  glReadPixels(area.min.x, area.min.y, area.size.x, area.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
               raw.bytes.data());

  Bitmap picture(area.size, Bitmap::kRgb);
  for (int y = 0; y < area.size.y; ++y) {
    const uint8_t* from = raw.pixel(0, area.size.y - 1 - y);
    uint8_t* to = picture.pixel(0, y);
    for (int x = 0; x < area.size.x; ++x, from += Bitmap::kRgba, to += Bitmap::kRgb) {
      std::copy_n(from, int{Bitmap::kRgb}, to);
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
