#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <unordered_map>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/time.h"
#include "engine/text/glyph_queue.h"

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

// A picture drawn ahead waits this many frames for its text to be drawn, as when the text comes
// into sight or stops moving a little later than it was set.
constexpr int64_t kFramesPreparedAhead = 300;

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

struct Key {
  Glyph::Face face;
  uint32_t index;
  int resolution;
  int outline_steps;
  bool operator==(const Key&) const = default;
};

// Every visible character looks itself up in every frame, among thousands.
struct KeyHash {
  size_t operator()(const Key& key) const {
    constexpr uint64_t kSpread = 0x9e3779b97f4a7c15;  // The golden ratio, as a fraction of 2^64.
    const uint64_t glyph = static_cast<uint64_t>(key.index) << 8 | key.face;
    const uint64_t size =
        static_cast<uint64_t>(key.resolution) << 32 | static_cast<uint32_t>(key.outline_steps);
    return std::hash<uint64_t>()(glyph ^ size * kSpread);
  }
};

Pages pages;
std::unordered_map<Key, GlyphAtlas::Entry, KeyHash> entries;
int64_t last_frame = -1;

// Pictures that other threads draw ahead. They join the pages only when drawn, and in the order
// drawn, so that the pages are packed as they would be without them.
struct Prepared {
  GlyphQueue::Ticket ticket;
  int64_t frame;
};
std::unordered_map<Key, Prepared, KeyHash> prepared;
std::deque<std::pair<int64_t, Key>> prepared_in_order;

int OutlineSteps(float outline, int resolution) {
  return std::lround(outline * resolution * kOutlineStepsPerPixel);
}

Key KeyOf(const Glyph& glyph, int resolution, int outline_steps) {
  return {glyph.face, glyph.index, resolution, outline_steps};
}

void DropStalePrepared() {
  while (!prepared_in_order.empty() &&
         prepared_in_order.front().first + kFramesPreparedAhead < Time::frame()) {
    const auto [frame, key] = prepared_in_order.front();
    prepared_in_order.pop_front();
    const auto stale = prepared.find(key);
    if (stale == prepared.end() || stale->second.frame != frame) continue;
    GlyphQueue::Cancel(stale->second.ticket);
    prepared.erase(stale);
  }
}

// Only between frames, because a draw list points at the pages.
void StartAfreshIfFull() {
  if (pages.textures().size() <= GlyphAtlas::kMostPages) return;
  pages = {};
  entries.clear();
}

void TidyBetweenFrames() {
  if (std::exchange(last_frame, Time::frame()) == Time::frame()) return;
  DropStalePrepared();
  StartAfreshIfFull();
}

GlyphPicture Draw(const Glyph& glyph, int resolution, int outline_steps) {
  auto ready = prepared.extract(KeyOf(glyph, resolution, outline_steps));
  if (ready) return GlyphQueue::Finish(ready.mapped().ticket);
  return Font::Rasterise(glyph, resolution, outline_steps / kOutlineStepsPerPixel);
}

}  // namespace

int GlyphAtlas::ResolutionFor(float screen_pixels) {
  const float small = std::min(screen_pixels * kSmallOversampling, kLargestSmallResolution);
  const float wanted = std::max(small, screen_pixels * kLargeOversampling);
  return static_cast<int>(std::clamp(wanted, kLowestResolution, kHighestResolution));
}

GlyphAtlas::Entry GlyphAtlas::Get(const Glyph& glyph, int resolution, float outline) {
  if (glyph.face == Glyph::kBlank) return {};
  TidyBetweenFrames();
  const int steps = OutlineSteps(outline, resolution);
  const Key key = KeyOf(glyph, resolution, steps);
  if (const auto known = entries.find(key); known != entries.end()) return known->second;
  const GlyphPicture picture = Draw(glyph, resolution, steps);
  return entries[key] = pages.Add(picture, resolution);
}

void GlyphAtlas::Prepare(std::span<const TextLayout::Character> characters, int resolution,
                         float outline) {
  TidyBetweenFrames();
  const int steps = OutlineSteps(outline, resolution);
  bool started = false;
  for (const TextLayout::Character& character : characters) {
    const Glyph& glyph = character.glyph;
    if (glyph.face == Glyph::kBlank) continue;
    const Key key = KeyOf(glyph, resolution, steps);
    if (entries.contains(key) || prepared.contains(key)) continue;
    const GlyphQueue::Order order{glyph, resolution, steps / kOutlineStepsPerPixel};
    prepared.emplace(key, Prepared{GlyphQueue::Start(order), Time::frame()});
    prepared_in_order.emplace_back(Time::frame(), key);
    started = true;
  }
  if (started) GlyphQueue::Wake();
}

void GlyphAtlas::ListPages(std::vector<const Texture*>& textures) {
  for (const TexturePtr& page : pages.textures()) textures.push_back(page.get());
}

size_t GlyphAtlas::size() { return entries.size(); }

}  // namespace glamlet
