// The triangles of one frame, in canvas coordinates and drawing order, joined into as few batches
// as that order allows. Filling it makes no GL call.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace glamlet {

enum class Blend { kNormal, kAdditive };

// The vertex form of a colour: premultiplied bytes.
uint32_t PackColor(Color color, Blend blend = Blend::kNormal);

struct Vertex {
  Vec2 position;
  Vec2 uv;         // From the texture's top left corner.
  uint32_t color;  // Not blended across a triangle, which takes that of its last corner.
};

// What the triangles of a batch have in common.
struct Brush {
  Texture* texture = nullptr;          // Null draws solid colour.
  const Material* material = nullptr;  // Null is the plain shader.
  Rect clip;

  bool operator==(const Brush&) const = default;
};

inline constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

class DrawList {
 public:
  struct Batch {
    Brush brush;
    int level;  // Of the texture.
    uint32_t first_index;
    uint32_t index_count;
  };

  // Empties the list for a frame that will be drawn at the given resolution.
  void Begin(float pixels_per_unit);
  float pixels_per_unit() const { return pixels_per_unit_; }

  // Adds `rect`, moved by `to_canvas`. The corner uv.min lands on its top left. A quad that lies
  // outside the brush's clip is left out.
  void AddQuad(const Brush& brush, const Affine& to_canvas, const Rect& rect, const Rect& uv,
               uint32_t color);
  // Adds triangles over `vertex_count` new vertices, which the caller then fills in. The mesh shows
  // `texels_per_unit` of its texture's pixels on each canvas unit.
  std::span<Vertex> AddMesh(const Brush& brush, float texels_per_unit, size_t vertex_count,
                            std::span<const uint16_t> triangles);

  // True when the batch's material and colours leave its texture as opaque as it is.
  bool KeepsOpacity(const Batch& batch) const;

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const std::vector<Batch>& batches() const { return batches_; }

 private:
  float pixels_per_unit_ = 1;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Batch> batches_;
};

}  // namespace glamlet
