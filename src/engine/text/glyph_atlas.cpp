#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/time.h"

namespace glamlet {
namespace {

constexpr int kPageSize = 1024;
// Empty pixels around each picture, for its edge to fade into.
constexpr int kMargin = 1;
constexpr float kOutlineStepsPerPixel = 4;

// Glyphs land between the screen's pixels. Small ones stay sharp there only when drawn at twice
// the size; large ones need less, and the largest are simply stretched.
constexpr float kSmallOversampling = 2;
constexpr float kLargeOversampling = 1.25f;
constexpr float kLargestSmallResolution = 72;
constexpr float kLowestResolution = 8;
constexpr float kHighestResolution = 320;

// Packs pictures in rows, from left to right and from the top down.
class Pages {
 public:
  const std::vector<TexturePtr>& textures() const { return textures_; }
  GlyphAtlas::Entry Add(const GlyphPicture& picture, int resolution);

 private:
  PixelSize Reserve(PixelSize size);

  std::vector<TexturePtr> textures_;
  PixelSize cursor_{0, 0};
  int row_height_ = 0;
};

PixelSize Pages::Reserve(PixelSize size) {
  if (std::max(size.x, size.y) > kPageSize) throw Error("A text's outline is too wide to draw");
  if (cursor_.x + size.x > kPageSize) cursor_ = {0, cursor_.y + std::exchange(row_height_, 0)};
  if (textures_.empty() || cursor_.y + size.y > kPageSize) {
    textures_.push_back(Texture::FromBitmap(Bitmap(PixelSize(kPageSize), Bitmap::kCoverage)));
    cursor_ = {0, 0};
    row_height_ = 0;
  }
  row_height_ = std::max(row_height_, size.y);
  return std::exchange(cursor_, {cursor_.x + size.x, cursor_.y});
}

GlyphAtlas::Entry Pages::Add(const GlyphPicture& picture, int resolution) {
  const Bitmap& coverage = picture.coverage;
  if (coverage.bytes.empty()) return {};
  const PixelSize size = coverage.size + 2 * kMargin;
  const PixelSize corner = Reserve(size);
  Bitmap& page = textures_.back()->Edit();
  for (int y = 0; y < coverage.size.y; ++y) {
    std::copy_n(coverage.pixel(0, y), coverage.size.x,
                page.pixel(corner.x + kMargin, corner.y + kMargin + y));
  }

  const PixelSize bottom_left = picture.top_left - PixelSize(0, coverage.size.y) - kMargin;
  const auto scaled = [](PixelSize min, PixelSize extent, float unit) {
    return Rect{Vec2(min) / unit, Vec2(min + extent) / unit};
  };
  return {textures_.back().get(), scaled(bottom_left, size, resolution),
          scaled(corner, size, kPageSize)};
}

// Face, glyph index, resolution and outline steps.
using Key = std::tuple<Glyph::Face, uint32_t, int, int>;

Pages pages;
std::map<Key, GlyphAtlas::Entry> entries;
int64_t last_frame = -1;

// Only between frames, because a draw list points at the pages.
void StartAfreshIfFull() {
  if (std::exchange(last_frame, Time::frame()) == Time::frame()) return;
  if (pages.textures().size() <= GlyphAtlas::kMostPages) return;
  pages = {};
  entries.clear();
}

}  // namespace

int GlyphAtlas::ResolutionFor(float screen_pixels) {
  const float small = std::min(screen_pixels * kSmallOversampling, kLargestSmallResolution);
  const float wanted = std::max(small, screen_pixels * kLargeOversampling);
  return static_cast<int>(std::clamp(wanted, kLowestResolution, kHighestResolution));
}

GlyphAtlas::Entry GlyphAtlas::Get(const Glyph& glyph, int resolution, float outline) {
  if (glyph.face == Glyph::kBlank) return {};
  StartAfreshIfFull();
  const int steps = std::lround(outline * resolution * kOutlineStepsPerPixel);
  const Key key{glyph.face, glyph.index, resolution, steps};
  if (const auto known = entries.find(key); known != entries.end()) return known->second;
  const GlyphPicture picture = Font::Rasterise(glyph, resolution, steps / kOutlineStepsPerPixel);
  return entries[key] = pages.Add(picture, resolution);
}

void GlyphAtlas::ListPages(std::vector<const Texture*>& textures) {
  for (const TexturePtr& page : pages.textures()) textures.push_back(page.get());
}

size_t GlyphAtlas::size() { return entries.size(); }

}  // namespace glamlet
