/*
 * Draws the whole sprite field with one upload and two draw calls per frame. Draw works out the
 * corners of all quads on the CPU, already in clip space and with the backdrop's first, and the
 * two calls then pick their ranges from the one buffer. Draw sets the GL state that it needs in
 * each frame, as other drawing may happen in between.
 */
#include "bench/floor.h"

#include <array>

#include <GLES3/gl3.h>

#include "bench/sprite_field.h"

namespace glamlet {
namespace {

constexpr const char* kVertexSource = R"(
layout(location = 0) in vec4 corner;
out vec2 uv;
void main() {
  uv = corner.zw;
  gl_Position = vec4(corner.xy, 0.0, 1.0);
})";

constexpr const char* kFragmentSource = R"(
uniform sampler2D picture;
in vec2 uv;
out vec4 color;
void main() { color = texture(picture, uv); })";

constexpr std::array<Vec2, 6> kQuad{{{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}}};

// Filtered as the engine's pictures are.
GLuint MakeTexture(const Bitmap& picture) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  const GLenum format = picture.format == Bitmap::kRgb ? GL_RGB : GL_RGBA;
  // Rows must fill a multiple of the unpack alignment, 4 by default: the backdrop's 540 * 3 = 1620
  // bytes do.
  glTexImage2D(GL_TEXTURE_2D, 0, format, picture.size.x, picture.size.y, 0, format,
               GL_UNSIGNED_BYTE, picture.bytes.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
  }
  return name;
}

}  // namespace

Floor::Floor()
    : program_(kVertexSource, kFragmentSource),
      backdrop_(MakeTexture(SpriteField::BackdropPicture())),
      sprite_(MakeTexture(SpriteField::SpritePicture())) {
  glGenVertexArrays(1, &vertex_array_);
  glBindVertexArray(vertex_array_);
  glGenBuffers(1, &vertex_buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  glEnableVertexAttribArray(0);
  // Remembers the buffer bound at this moment, so the binding has to come first. The four floats
  // are the position and uv of a Corner.
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Corner), nullptr);
}

Floor::~Floor() {
  glDeleteBuffers(1, &vertex_buffer_);
  glDeleteVertexArrays(1, &vertex_array_);
  glDeleteTextures(1, &sprite_);
  glDeleteTextures(1, &backdrop_);
}

void Floor::Draw(int frame) {
  corners_.clear();
  AddQuad({0, 0}, SpriteField::kScreenSize);
  for (int sprite = 0; sprite < SpriteField::kSpriteCount; ++sprite) {
    AddQuad(SpriteField::Position(sprite, frame), Vec2(SpriteField::kSpritePixels));
  }

  program_.Use();
  glViewport(0, 0, SpriteField::kScreenSize.x, SpriteField::kScreenSize.y);
  glBindVertexArray(vertex_array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  glBufferData(GL_ARRAY_BUFFER, corners_.size() * sizeof(Corner), corners_.data(), GL_STREAM_DRAW);

  glDisable(GL_BLEND);
  glBindTexture(GL_TEXTURE_2D, backdrop_);
  glDrawArrays(GL_TRIANGLES, 0, kQuad.size());

  glEnable(GL_BLEND);
  // The colours are already multiplied by alpha, so the source factor is one.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, sprite_);
  // Skips the 6 corners of the backdrop and draws 6 * 150 = 900.
  glDrawArrays(GL_TRIANGLES, kQuad.size(), kQuad.size() * SpriteField::kSpriteCount);
}

void Floor::AddQuad(Vec2 center, Vec2 size) {
  const Rect pixels = Rect::Around(center, size);
  const Vec2 half_screen = Vec2(SpriteField::kScreenSize) / 2.f;
  // Pixels from the centre divided by half the screen give -1 to 1: x = 270 becomes 270 / 270 = 1.
  // The flipped v puts the picture's first row at the top.
  for (const Vec2 at : kQuad) corners_.push_back({pixels.At(at) / half_screen, {at.x, 1 - at.y}});
}

}  // namespace glamlet
