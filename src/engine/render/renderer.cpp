/*
 * Owns the one renderer of the process and turns the recorded scene into GL draw calls. Record
 * stores the viewport, the canvas and the draw list; Submit works from these, so it needs a Record
 * before it. It sends textures and geometry first, then draws the batches in their order, and
 * changes shader and scissor only where a batch differs from the one before.
 */
#include "engine/render/renderer.h"

#include <cstddef>
#include <utility>

#include <GLES3/gl3.h>
#include <glm/common.hpp>

#include "engine/core/error.h"
#include "engine/core/warm_heap.h"
#include "engine/scene/screen.h"
#include "engine/ui/views.h"

namespace glamlet {
namespace {

// Only Close deletes it: by the time statics are destroyed, the driver may be gone.
Renderer* open_renderer = nullptr;

// GL takes places in a buffer in the form of pointers.
const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Bytes are normalised, so that 255 reaches the shader as 1.0. GL ties the attribute to the buffer
// bound at this moment, so the vertex buffer has to be bound first.
void DescribeField(Shaders::Attribute attribute, int count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                        BufferOffset(offset));
}

template <class T>
void Stream(GLenum target, GLuint buffer, const std::vector<T>& items) {
  glBindBuffer(target, buffer);
  glBufferData(target, items.size() * sizeof(T), items.data(), GL_STREAM_DRAW);
}

}  // namespace

Renderer& Renderer::Get() { return open_renderer ? *open_renderer : Open(GlContext::Offscreen()); }

Renderer* Renderer::IfOpen() { return open_renderer; }

Renderer& Renderer::Open(std::unique_ptr<GlContext> context) {
  if (open_renderer) throw Error("There is a renderer already");
  WarmUpHeap();
  open_renderer = new Renderer(std::move(context));
  return *open_renderer;
}

// Does nothing when no renderer is open.
void Renderer::Close() { delete std::exchange(open_renderer, nullptr); }

Renderer::Renderer(std::unique_ptr<GlContext> context) : context_(std::move(context)) {
  glGenVertexArrays(1, &vertex_array_);
  glGenBuffers(1, &vertex_buffer_);
  glGenBuffers(1, &index_buffer_);
  glBindVertexArray(vertex_array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  DescribeField(Shaders::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
  DescribeField(Shaders::kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
  DescribeField(Shaders::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

// Runs before the members are destroyed, while the context is still there. It goes last of them,
// being declared first.
Renderer::~Renderer() {
  glDeleteBuffers(1, &index_buffer_);
  glDeleteBuffers(1, &vertex_buffer_);
  glDeleteVertexArrays(1, &vertex_array_);
}

void Renderer::Record(const PixelRect& viewport) {
  viewport_ = viewport;
  canvas_ = Screen::Canvas();
  // A viewport 1920 pixels wide over a canvas of 960 units gives 2. The height is not looked at.
  list_.Begin(static_cast<float>(viewport.size.x) / canvas_.size().x);
  DrawScene(list_);
}

void Renderer::Submit() {
  textures_.Prepare(list_);
  SendGeometry();
  // Must come while the scissor test is off, or the area around the viewport would keep its old
  // pixels.
  Clear(kBlack);
  glViewport(viewport_.min.x, viewport_.min.y, viewport_.size.x, viewport_.size.y);
  // Colours are premultiplied, so the source is added in full. One with zero alpha only adds light
  // to what lies below.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);

  // Null makes the first batch set both shader and scissor. Later it points into the list, which
  // stays unchanged during the loop.
  const Brush* last = nullptr;
  for (const DrawList::Batch& batch : list_.batches()) {
    const auto& [brush, level, first_index, index_count] = batch;
    const bool opaque = textures_.Bind(batch) && list_.KeepsOpacity(batch);
    // Without blending, a backdrop lets the driver skip all that lies under it.
    opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
    if (!last || last->material != brush.material) shaders_.Use(brush.material, canvas_);
    if (!last || last->clip != brush.clip) ClipTo(brush.clip);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(index_count), GL_UNSIGNED_INT,
                   BufferOffset(first_index * sizeof(uint32_t)));
    last = &brush;
  }
  glDisable(GL_SCISSOR_TEST);
}

void Renderer::Clear(Color color) {
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::SendGeometry() {
  // The index buffer's binding is part of the vertex array, so the array is bound before it.
  glBindVertexArray(vertex_array_);
  Stream(GL_ARRAY_BUFFER, vertex_buffer_, list_.vertices());
  Stream(GL_ELEMENT_ARRAY_BUFFER, index_buffer_, list_.indices());
}

// With a canvas from -480 to 480 and a viewport 1920 pixels wide from 0, a clip from -240 to 240
// becomes fractions 0.25 and 0.75, so pixels 480 to 1440. Clamping keeps drawing off the margins.
// Corners are rounded rather than sizes, so clips that share an edge meet without a gap.
void Renderer::ClipTo(const Rect& clip) {
  const auto to_pixels = [this](Vec2 point) {
    const Vec2 fractions = glm::clamp((point - canvas_.min) / canvas_.size(), 0.f, 1.f);
    return viewport_.min + PixelSize(glm::round(fractions * Vec2(viewport_.size)));
  };
  const PixelSize min = to_pixels(clip.min);
  // GL refuses a negative size and would keep the previous scissor, so a reversed clip becomes an
  // empty one.
  const PixelSize size = glm::max(to_pixels(clip.max) - min, 0);
  glScissor(min.x, min.y, size.x, size.y);
}

}  // namespace glamlet
