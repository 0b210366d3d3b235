// Draws the scene with OpenGL ES 3. The window, photos and tests all share this one renderer.
#pragma once

#include <memory>

#include "engine/render/gl_context.h"
#include "engine/render/gpu_textures.h"
#include "engine/render/shaders.h"

namespace glamlet {

class Renderer {
 public:
  // The renderer of the process. Unless a window has opened one, the first call makes one that
  // draws off-screen, so a program that never needs a picture never loads the GL driver.
  static Renderer& Get();
  // Null while there is none.
  static Renderer* IfOpen();
  static Renderer& Open(std::unique_ptr<GlContext> context);
  static void Close();

  Renderer(const Renderer&) = delete;
  ~Renderer();

  // The two halves of a frame: Record walks the scene and makes no GL call; Submit draws the result
  // into the bound framebuffer. The canvas fills `viewport`, and all around it is black.
  void Record(const PixelRect& viewport);
  void Submit();
  void Draw(const PixelRect& viewport) {
    Record(viewport);
    Submit();
  }
  // Fills the whole bound framebuffer.
  void Clear(Color color);

  SDL_Window* window() const { return context_->window(); }
  GpuTextures& textures() { return textures_; }

 private:
  explicit Renderer(std::unique_ptr<GlContext> context);

  void SendGeometry();
  void ClipTo(const Rect& clip);

  std::unique_ptr<GlContext> context_;  // First, because all the rest lives in it.
  GpuTextures textures_;
  Shaders shaders_;
  unsigned vertex_array_ = 0;
  unsigned vertex_buffer_ = 0;
  unsigned index_buffer_ = 0;

  DrawList list_;
  Rect canvas_;
  PixelRect viewport_;
};

}  // namespace glamlet
