/*
 * Draws the triangles in list order, each blended over what is already on the canvas. Corners
 * become integers, so whether a pixel's centre lies inside is decided exactly, by the signs of
 * three areas. The same areas then weight the texture coordinates.
 */
#include "bake/rig/mesh_painter.h"

#include <array>
#include <bit>
#include <map>

#include <glm/common.hpp>

#include "bake/rig/compositing.h"

namespace glamlet {
namespace {

// Corners are snapped to a fine grid, so that two triangles agree exactly on the edge they share.
using Fixed = glm::vec<2, int64_t>;
// A corner at 1.5 becomes 384, and the centre of pixel 1 is 256 + 128, also 384.
constexpr int64_t kSubpixels = 256;

Fixed Snap(Vec2 point) { return Fixed(glm::round(point * static_cast<float>(kSubpixels))); }

// Twice the signed area of the triangle.
int64_t Area(Fixed from, Fixed to, Fixed point) {
  return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

// A pixel on an edge belongs to just one of the two triangles that meet there.
bool IsInside(int64_t area, Fixed from, Fixed to) {
  // Two triangles wound the same way walk their shared edge in opposite directions, so this
  // comparison holds for just one of them.
  return area > 0 || (area == 0 && std::pair(from.y, from.x) < std::pair(to.y, to.x));
}

Color Sample(const Bitmap& texture, Vec2 uv) {
  // Texel centres lie at halves: in a texture 4 wide, u = 0.5 gives 2 - 0.5 = 1.5, an even mix of
  // texels 1 and 2. Clamping repeats the border texels outwards.
  const Vec2 at = glm::clamp(uv * Vec2(texture.size) - 0.5f, Vec2(0), Vec2(texture.size - 1));
  const PixelSize first(at), second = glm::min(first + 1, texture.size - 1);
  const Vec2 share = at - Vec2(first);
  const auto row = [&](int y) {
    return Lerp(ColorOf(texture.pixel(first.x, y)), ColorOf(texture.pixel(second.x, y)), share.x);
  };
  return Lerp(row(first.y), row(second.y), share.y);
}

void PaintTriangle(Vertex a, Vertex b, Vertex c, const Bitmap& texture, Bitmap& canvas) {
  // IsInside expects areas that are not negative, so a triangle wound the other way is turned
  // round. Corner a stays put, since it gives the tint.
  if (Area(Snap(a.position), Snap(b.position), Snap(c.position)) < 0) std::swap(b, c);
  const Fixed pa = Snap(a.position), pb = Snap(b.position), pc = Snap(c.position);
  const auto whole = static_cast<float>(Area(pa, pb, pc));
  // Corners may fall on one line once snapped; leaving here also avoids dividing by zero below.
  if (whole == 0) return;

  const Color tint = ColorOf(std::bit_cast<std::array<uint8_t, 4>>(a.color).data());
  const PixelSize first(glm::max(glm::min(a.position, glm::min(b.position, c.position)), 0.f));
  const PixelSize last =
      glm::min(PixelSize(glm::max(a.position, glm::max(b.position, c.position))), canvas.size - 1);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const Fixed centre = Fixed(x, y) * kSubpixels + kSubpixels / 2;
      const int64_t to_a = Area(pb, pc, centre), to_b = Area(pc, pa, centre);
      const int64_t to_c = Area(pa, pb, centre);
      if (!IsInside(to_a, pb, pc) || !IsInside(to_b, pc, pa) || !IsInside(to_c, pa, pb)) continue;
      // Each corner is weighted by the area opposite it. The three areas add up to the whole, so
      // the weights add up to 1.
      const Vec2 uv = a.uv * (to_a / whole) + b.uv * (to_b / whole) + c.uv * (to_c / whole);
      BlendPixel(canvas.pixel(x, y), Sample(texture, uv) * tint);
    }
  }
}

}  // namespace

void PaintMeshes(const DrawList& list, Bitmap& canvas) {
  std::map<const Texture*, Bitmap> textures;
  const auto corner = [&](size_t index) { return list.vertices()[list.indices()[index]]; };
  for (const DrawList::Batch& batch : list.batches()) {
    const auto [texture, is_new] = textures.try_emplace(batch.brush.texture);
    // Pixels are fetched once per texture and call, however many batches use it.
    if (is_new) texture->second = batch.brush.texture->Pixels();
    // Indices are taken in threes, so a batch's count must be a multiple of three.
    for (size_t i = batch.first_index; i < batch.first_index + batch.index_count; i += 3) {
      PaintTriangle(corner(i), corner(i + 1), corner(i + 2), texture->second, canvas);
    }
  }
}

}  // namespace glamlet
