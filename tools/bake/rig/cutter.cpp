/*
 * Turns a drawing into one atlas and the meshes that show it. CutDrawing first renders each layer
 * in use as a Piece, over whole cells of a grid in the drawing's units. PackAtlas then gives the
 * pieces their places and copies their pixels together. MeshBuilder has to come last, since its
 * texture coordinates need both those places and the size of the atlas.
 */
#include "bake/rig/cutter.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "bake/drawing/measures.h"
#include "bake/rig/compositing.h"

namespace glamlet {
namespace {

using Cell = glm::ivec2;

constexpr float kCellUnits = 40;
constexpr float kSketchDensity = 0.2f;  // Enough to find where a layer is.
constexpr int kGutter = 8;              // Pixels between pieces, so that mipmaps do not bleed.
constexpr int kInkMargin = 3;           // Pixels of mesh around the ink, for its filtered edge.

// One layer, rendered over a whole number of cells.
struct Piece {
  bool HasInk(Cell cell) const;

  int cell_pixels;
  // Counted from the drawing's origin, so they can be negative; `end` is one past the last cell.
  Cell first, end;
  Bitmap pixels;
  PixelSize in_atlas{0, 0};
};

// Looks past the cell by the margin, so an empty cell next to ink still counts and the filtered
// edge gets its mesh.
bool Piece::HasInk(Cell cell) const {
  const PixelSize corner = (cell - first) * cell_pixels;
  const PixelSize from = glm::max(corner - kInkMargin, 0);
  const PixelSize to = glm::min(corner + cell_pixels + kInkMargin, pixels.size);
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      if (ColorOf(pixels.pixel(x, y)).a > 0) return true;
    }
  }
  return false;
}

// Finds the ink in a rough sketch first, so that the fine render covers only the cells near it.
// With ink from x = -50 to 50 and a density of 1, the margin makes that -53 to 53, so `first` is
// -2, `end` is 2 and the piece is 160 pixels wide.
Piece RenderPiece(const Svg& svg, const std::string& id, const Place& place, float density) {
  const Rect& all = svg.view_box();
  const PixelSize sketch_size(glm::ceil(all.size() * kSketchDensity));
  const std::optional<Rect> ink = InkBounds(svg.Render(all, sketch_size, id), all);
  if (!ink) throw ContentError(place, "the layer '{}' draws nothing inside the viewBox", id);

  // Rounded up, so that a cell is a whole number of pixels and no coarser than asked: a density of
  // 0.33 gives 14 pixels, not 13.2.
  const int cell_pixels = static_cast<int>(std::ceil(kCellUnits * density));
  const float margin = kInkMargin / density;
  Piece piece{cell_pixels, Cell(glm::floor((ink->min - margin) / kCellUnits)),
              Cell(glm::ceil((ink->max + margin) / kCellUnits))};
  piece.pixels = svg.Render({Vec2(piece.first) * kCellUnits, Vec2(piece.end) * kCellUnits},
                            (piece.end - piece.first) * cell_pixels, id);
  return piece;
}

// Stands the pieces on shelves, tallest first, and gives the size that they take up.
PixelSize Shelve(const std::vector<Piece*>& tallest_first, int width) {
  PixelSize pen{0, 0}, used{0, 0};
  for (Piece* piece : tallest_first) {
    // A piece wider than `width` still gets a shelf, and `used` then shows the excess. At a width
    // of 128, a 60 by 40 piece does not fit beside one of 100 by 50 (108 + 60), so it stands at y
    // = 58.
    if (pen.x > 0 && pen.x + piece->pixels.size.x > width) pen = {0, used.y + kGutter};
    piece->in_atlas = pen;
    used = glm::max(used, pen + piece->pixels.size);
    pen.x += piece->pixels.size.x + kGutter;
  }
  return used;
}

Bitmap PackAtlas(std::map<std::string, Piece>& pieces) {
  std::vector<Piece*> order;
  for (auto& [id, piece] : pieces) order.push_back(&piece);
  // Stable, so pieces of one height stay in the order of their ids and the layout is repeatable.
  std::ranges::stable_sort(order, std::greater(), [](Piece* p) { return p->pixels.size.y; });

  std::optional<PixelSize> best;
  for (int width = 128; width <= kLargestSide; width += 128) {
    const PixelSize size = Shelve(order, width);
    if (std::max(size.x, size.y) > kLargestSide) continue;
    if (!best || size.x * size.y < best->x * best->y) best = size;
  }
  if (!best) throw Error("the layers do not fit into one picture: lower the density");

  // Each trial overwrote `in_atlas`, so the best width is shelved once more before the copying.
  Bitmap atlas(Shelve(order, best->x), Bitmap::kRgba);
  for (const Piece* piece : order) {
    for (int y = 0; y < piece->pixels.size.y; ++y) {
      std::copy_n(piece->pixels.pixel(0, y), piece->pixels.row_bytes(),
                  atlas.pixel(piece->in_atlas.x, piece->in_atlas.y + y));
    }
  }
  return atlas;
}

// Build moves the mesh out, so a builder is good for one mesh. The slot and the piece are held by
// reference and must outlive it.
class MeshBuilder {
 public:
  MeshBuilder(const RigSlot& slot, const Piece& piece, bool mirrored, TexturePtr atlas)
      : slot_(slot), piece_(piece), mirrored_(mirrored), mesh_{.texture = std::move(atlas)} {}

  // Null when the slot's rows hold no ink.
  AttachmentPtr Build() {
    for (int y = piece_.first.y; y < piece_.end.y; ++y) AddRowOfCells(y);
    return mesh_.points.empty() ? nullptr : std::make_shared<Attachment>(std::move(mesh_));
  }

 private:
  // Strip by strip from the top, so that a forearm covers the fold inside its elbow.
  void AddRowOfCells(int y) {
    const float top = std::max(static_cast<float>(y) * kCellUnits, slot_.top);
    const float bottom = std::min(static_cast<float>(y + 1) * kCellUnits, slot_.bottom);
    if (top >= bottom) return;

    const std::set<float> rows = slot_.weights.RowsBetween(top, bottom);
    // Pairs each row with the next: rows 0, 15 and 40 give the strips 0 to 15 and 15 to 40.
    for (auto upper = rows.begin(), lower = std::next(upper); lower != rows.end();
         upper = lower++) {
      for (int x = piece_.first.x; x < piece_.end.x; ++x) {
        if (piece_.HasInk({x, y})) AddQuad(x, *upper, *lower);
      }
    }
  }

  void AddQuad(int column, float top, float bottom) {
    // The diagonals are symmetrical, so a mirrored layer has the same triangles as a drawn one.
    const float inner = static_cast<float>(column < 0 ? column + 1 : column) * kCellUnits;
    // The outer side is the one away from x = 0: column -1 runs from 0 to -40, column 0 from 0 to
    // 40.
    const float outer = inner + (column < 0 ? -kCellUnits : kCellUnits);
    const uint16_t a = PointAt({inner, top}), b = PointAt({outer, top});
    const uint16_t c = PointAt({inner, bottom}), d = PointAt({outer, bottom});
    mesh_.triangles.insert(mesh_.triangles.end(), {a, b, c, c, b, d});
  }

  uint16_t PointAt(Vec2 drawn) {
    // Corners that quads share become one point. The number is taken before the point is pushed,
    // so a new entry must be followed by its push.
    const auto [entry, is_new] = points_.try_emplace({drawn.x, drawn.y}, mesh_.points.size());
    if (!is_new) return entry->second;

    // Mirroring moves the point, and with it the place where the weights are looked up, while the
    // texture is still read where the layer was drawn.
    const Vec2 position = drawn * Vec2(mirrored_ ? -1 : 1, 1);
    const Vec2 cells = drawn / kCellUnits - Vec2(piece_.first);
    const Vec2 pixel = Vec2(piece_.in_atlas) + cells * static_cast<float>(piece_.cell_pixels);
    Attachment::Point point{FlipY(position), pixel / Vec2(mesh_.texture->size())};
    size_t influence = 0;
    for (const auto& [bone, weight] : slot_.weights.At(position)) {
      point.bones.at(influence) = BoneNumber(bone);
      point.weights.at(influence++) = weight;
    }
    mesh_.points.push_back(point);
    return entry->second;
  }

  // The number is a place in this mesh's own list of names, not in the rig's, and is given out on
  // first use.
  uint8_t BoneNumber(const std::string& bone) {
    std::vector<std::string>& names = mesh_.bone_names;
    const size_t number = std::ranges::find(names, bone) - names.begin();
    if (number == names.size()) names.push_back(bone);
    return static_cast<uint8_t>(number);
  }

  const RigSlot& slot_;
  const Piece& piece_;
  bool mirrored_;
  Attachment mesh_;
  std::map<std::pair<float, float>, uint16_t> points_;
};

}  // namespace

Cut CutDrawing(const Rig& rig, const LayeredDrawing& drawing, const std::string& colourway,
               float density) {
  const Svg svg = drawing.Paint(colourway);
  std::map<std::string, Piece> pieces;
  for (const RigSlot& slot : rig.slots()) {
    const std::optional<Layer> layer = slot.LayerIn(drawing);
    // Slots that share a layer, mirrored or not, share one piece and its place in the atlas.
    if (!layer || pieces.contains(layer->id)) continue;
    pieces[layer->id] = RenderPiece(svg, layer->id, drawing.layers().at(layer->id), density);
  }

  Cut cut{rig.skeleton(), Texture::FromBitmap(PackAtlas(pieces))};
  for (size_t i = 0; i < rig.slots().size(); ++i) {
    const RigSlot& slot = rig.slots()[i];
    if (const std::optional<Layer> layer = slot.LayerIn(drawing)) {
      cut.skeleton.slots[i].attachment =
          MeshBuilder(slot, pieces.at(layer->id), layer->mirrored, cut.atlas).Build();
    }
  }
  return cut;
}

}  // namespace glamlet
