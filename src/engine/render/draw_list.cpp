/*
 * Gathers triangles into one vertex and one index array, and divides the indices into batches that
 * share a brush and a texture level. Begin empties the list and sets the scale by which AddMesh
 * chooses levels. AddQuad goes through AddMesh and then fills in the four corners that it gets
 * back.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace glamlet {
namespace {

// Along the axis that is shrunk the most.
float TexelsPerUnit(const Texture* texture, const Affine& to_canvas, Vec2 size, Vec2 uv_size) {
  if (!texture) return 0;
  const Vec2 units = size * Vec2(glm::length(to_canvas.x_axis), glm::length(to_canvas.y_axis));
  // A mirrored uv has a negative size, hence the abs. 256 texels across 64 units and 256 across
  // 128 give 4 and 2, of which 4 is returned.
  const Vec2 density = glm::abs(uv_size) * Vec2(texture->size()) / units;
  return std::max(density.x, density.y);
}

}  // namespace

// Red ends up in the lowest byte and alpha in the highest. Pure red at alpha 0.5 packs to
// 0x80000080, or to 0x00000080 when additive.
uint32_t PackColor(Color color, Blend blend) {
  const auto to_byte = [](float value) {
    return static_cast<uint32_t>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f);
  };
  const float alpha = std::clamp(color.a, 0.f, 1.f);
  // With premultiplied blending, light that covers nothing is simply added.
  const float coverage = blend == Blend::kAdditive ? 0 : alpha;
  return to_byte(color.r * alpha) | to_byte(color.g * alpha) << 8 | to_byte(color.b * alpha) << 16 |
         to_byte(coverage) << 24;
}

void DrawList::Begin(float pixels_per_unit) {
  pixels_per_unit_ = pixels_per_unit;
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

void DrawList::AddQuad(const Brush& brush, const Affine& to_canvas, const Rect& rect,
                       const Rect& uv, uint32_t color) {
  // A quad that is partly inside the clip is still added whole.
  if (rect.empty() || to_canvas.Bounds(rect).Intersection(brush.clip).empty()) return;
  static constexpr std::array<uint16_t, 6> kTriangles{0, 1, 2, 2, 1, 3};
  const float density = TexelsPerUnit(brush.texture, to_canvas, rect.size(), uv.size());
  const std::span<Vertex> corners = AddMesh(brush, density, 4, kTriangles);
  // The uv runs against y: the rect's smallest y takes the largest v.
  corners[0] = {to_canvas * rect.min, {uv.min.x, uv.max.y}, color};
  corners[1] = {to_canvas * Vec2(rect.max.x, rect.min.y), uv.max, color};
  corners[2] = {to_canvas * Vec2(rect.min.x, rect.max.y), uv.min, color};
  corners[3] = {to_canvas * rect.max, {uv.max.x, uv.min.y}, color};
}

std::span<Vertex> DrawList::AddMesh(const Brush& brush, float texels_per_unit, size_t vertex_count,
                                    std::span<const uint16_t> triangles) {
  // Texels per unit over pixels per unit is texels per pixel: 4 over 2 asks for the level that
  // suits 2.
  const int level = brush.texture ? brush.texture->LevelFor(texels_per_unit / pixels_per_unit_) : 0;
  // Only the last batch may grow, which keeps the drawing order and each batch's indices in one
  // run.
  if (batches_.empty() || batches_.back().brush != brush || batches_.back().level != level) {
    // The batch begins at the present end of the indices, so this has to come before they grow.
    batches_.push_back({brush, level, static_cast<uint32_t>(indices_.size()), 0});
  }
  batches_.back().index_count += triangles.size();

  // Grown once for the whole mesh: a skeleton's limb has hundreds of indices.
  const size_t first_vertex = vertices_.size();
  const size_t first_index = indices_.size();
  indices_.resize(first_index + triangles.size());
  // A mesh counts its vertices from 0; after 100 earlier ones, its 0, 1, 2 become 100, 101, 102.
  std::ranges::transform(triangles, indices_.begin() + static_cast<std::ptrdiff_t>(first_index),
                         [first_vertex](uint16_t index) { return first_vertex + index; });
  vertices_.resize(first_vertex + vertex_count);
  // For the caller to fill before the next mesh is added, since growing may move the vertices.
  return std::span(vertices_).subspan(first_vertex);
}

bool DrawList::KeepsOpacity(const Batch& batch) const {
  if (batch.brush.material) return false;
  // Looks only at the vertices' alpha, not at the texture's. Additive colours have alpha 0 and so
  // fail.
  return std::ranges::all_of(
      std::span(indices_).subspan(batch.first_index, batch.index_count),
      [this](uint32_t index) { return vertices_[index].color >> 24 == 0xff; });
}

}  // namespace glamlet
