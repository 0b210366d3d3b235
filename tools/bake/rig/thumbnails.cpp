/*
 * Renders a square picture of each wardrobe item by stacking the layers of drawings in slot order.
 * AddThumbnails finds the framing for the item's outfit slot, builds a cache key from everything
 * that shows in the picture, and leaves the rendering to a job. There CutoutsOf lists the visible
 * layers, BoundsOf measures them to place the square, and Render draws each one into it. Whatever
 * joins the cutouts before the measuring widens the frame, and whatever joins later is merely seen
 * through it.
 */
#include "bake/rig/thumbnails.h"

#include <algorithm>

#include <glm/common.hpp>

#include "bake/core/asset_paths.h"
#include "bake/core/bake.h"
#include "bake/drawing/measures.h"
#include "bake/drawing/picture_asset.h"
#include "bake/rig/compositing.h"
#include "bake/rig/rig_cache_key.h"
#include "bake/rig/wardrobe.h"

namespace glamlet {
namespace {

constexpr float kThumbnailUnits = 200;
constexpr int kCellPixels = 300;  // Cards show a thumbnail at one and a half times its size.
// The longer side of what is shown takes up this share of the cell, which leaves a margin of 3% at
// either end.
constexpr float kFilledShare = 0.94f;
constexpr float kGatheredGap = 0.2f;  // Between a gathered pair, as a share of one's width.

// The body that a piece is shown on melts away towards the top of the cell.
constexpr char kVignette[] =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1 1'><linearGradient id='f' x2='0' "
    "y2='1'>"
    "<stop stop-opacity='0'/><stop offset='.16'/></linearGradient>"
    "<rect width='1' height='1' fill='url(#f)'/></svg>";

struct Framing {
  std::vector<std::string> on;       // The body's slots that are shown.
  std::vector<std::string> without;  // The piece's own slots that are not.
  std::vector<Garment> with;
  std::vector<Garment> over;  // Shown too, but cut off wherever the cell ends.
  Color skin;
  std::optional<Rect> crop;
  float headroom = 0;  // Units that are shown above the piece.
  bool gather = false;
  bool round = false;
};

// One layer, ready to be rendered.
struct Cutout {
  std::shared_ptr<const Svg> svg;
  Layer layer;
  Color tint = kWhite;
  float shift = 0;  // Along x, before it is mirrored.
};

// A mirrored layer is drawn from the opposite side of x = 0 and then flipped: for an area from 10
// to 30 it renders -30 to -10 and turns the pixels round. Taking the shift off the area moves the
// drawing the other way, so a positive shift moves it towards larger x.
Bitmap Render(const Cutout& cutout, Rect area, PixelSize size) {
  if (cutout.layer.mirrored) area = {{-area.max.x, area.min.y}, {-area.min.x, area.max.y}};
  const Vec2 shift(cutout.shift, 0);
  Bitmap pixels = cutout.svg->Render({area.min - shift, area.max - shift}, size, cutout.layer.id);
  if (cutout.layer.mirrored) MirrorPixels(pixels);
  return pixels;
}

// Finds the box around all visible ink by rendering each layer small, at a quarter pixel per unit,
// so the result is only good to about 4 units. Layers without ink are skipped, and it throws when
// none has any.
Rect BoundsOf(const std::multimap<size_t, Cutout>& cutouts) {
  constexpr float kSketchDensity = 0.25f;
  std::optional<Rect> all;
  for (const auto& [slot, cutout] : cutouts) {
    const Rect& area = cutout.svg->view_box();
    const auto ink = InkBounds(Render(cutout, area, PixelSize(area.size() * kSketchDensity)), area);
    if (!ink) continue;
    all = all ? Rect{glm::min(all->min, ink->min), glm::max(all->max, ink->max)} : *ink;
  }
  if (!all) throw Error("the drawing shows nothing");
  return *all;
}

// By slot number, which is the drawing order. A layer that is cut in two is taken once.
std::multimap<size_t, Cutout> CutoutsOf(const Wardrobe& wardrobe, const Garment& garment) {
  const auto svg = std::make_shared<const Svg>(garment.drawing->Paint(garment.colourway));
  const std::set<std::string> hidden = wardrobe.SlotsHiddenBy(garment);
  std::set<std::pair<std::string, bool>> taken;
  std::multimap<size_t, Cutout> cutouts;
  // The rig's slots and its skeleton's slots run in parallel, so one index serves both and becomes
  // the key.
  for (size_t i = 0; i < garment.rig->slots().size(); ++i) {
    const SlotData& slot = garment.rig->skeleton().slots[i];
    const std::optional<Layer> layer = garment.rig->slots()[i].LayerIn(*garment.drawing);
    if (!layer || slot.hidden || hidden.contains(slot.name)) continue;
    if (taken.emplace(layer->id, layer->mirrored).second) cutouts.emplace(i, Cutout{svg, *layer});
  }
  return cutouts;
}

// Moves each side's layers in until they nearly touch the middle.
void Gather(std::multimap<size_t, Cutout>& cutouts) {
  for (auto& [slot, cutout] : cutouts) {
    // Only the layer's id is passed on, so it is measured unmirrored and unshifted, which is the
    // space that the shift applies to. A layer without ink throws here.
    const Rect ink = BoundsOf({{slot, {cutout.svg, {cutout.layer.id}}}});
    // The edge of the ink that is nearest to the middle, or 0 when the ink spans it. For ink from
    // 40 to 90 this is 40, and the shift is 5 - 40 = -35, which puts the ink at 5 to 55. Its twin
    // at -90 to -40 lands at -55 to -5, so the gap is 10, a fifth of the width.
    const float inner = std::clamp(0.f, ink.min.x, ink.max.x);
    cutout.shift = std::copysign(ink.size().x * kGatheredGap / 2, inner) - inner;
  }
}

Bitmap RenderThumbnail(const Wardrobe& wardrobe, const Garment& garment, const Framing& framing) {
  std::multimap<size_t, Cutout> cutouts = CutoutsOf(wardrobe, garment);
  std::erase_if(cutouts, [&](const auto& cutout) {
    return std::ranges::count(framing.without, garment.rig->skeleton().slots[cutout.first].name) >
           0;
  });
  if (framing.gather) Gather(cutouts);
  // These join after the gathering, so they stay where they were drawn, but before the measuring,
  // so the frame makes room for them.
  for (const Garment& other : framing.with) cutouts.merge(CutoutsOf(wardrobe, other));
  Rect shown = framing.crop ? *framing.crop : BoundsOf(cutouts);
  // The top is the smaller y. A piece 168 units tall with a headroom of 20 counts as 188, and if
  // that is the longer side, the square measures 188 / 0.94 = 200 units.
  shown.min.y -= framing.headroom;
  const float side = std::max(shown.size().x, shown.size().y) / kFilledShare;
  const Rect area = Rect::Around(shown.center(), Vec2(side));

  // The area is settled by now, so neither these nor the body can change the scale.
  for (const Garment& other : framing.over) cutouts.merge(CutoutsOf(wardrobe, other));
  if (!framing.on.empty()) {
    for (auto& [slot, cutout] : CutoutsOf(wardrobe, wardrobe.body())) {
      const std::string& name = wardrobe.body().rig->skeleton().slots[slot].name;
      if (std::ranges::count(framing.on, name) == 0) continue;
      // The tint also marks the layer as the body's: below, the vignette is laid on just those
      // layers whose tint is not white.
      cutouts.emplace(slot, cutout)->second.tint = framing.skin;
    }
  }
  Bitmap pixels(PixelSize(kCellPixels), Bitmap::kRgba);
  const Bitmap vignette = Svg(kVignette).Render({{0, 0}, {1, 1}}, pixels.size);
  for (const auto& [slot, cutout] : cutouts) {
    Bitmap layer = Render(cutout, area, pixels.size);
    if (cutout.tint != kWhite) KeepWithin(layer, vignette);
    LayOver(pixels, layer, cutout.tint);
  }
  // A radius of half the cell turns the square into a circle.
  if (framing.round) RoundCorners(pixels, kCellPixels / 2.f);
  return pixels;
}

std::vector<Garment> ReadGarments(const Wardrobe& wardrobe, const Yaml& yaml, const char* key) {
  std::vector<Garment> garments;
  for (const int id : yaml.Get(key, std::vector<int>{}))
    garments.push_back(wardrobe.GetItem(id).garment);
  return garments;
}

// An absent key takes the default given here, so an empty map is a valid framing. An id without a
// usable row throws, be it a garment or the skin, which is row 2 of the colours unless named.
Framing ReadFraming(const Wardrobe& wardrobe, const Yaml& yaml) {
  yaml.ExpectKeys({"on", "without", "with", "over", "skin", "crop", "headroom", "gather", "round"});
  Framing framing{.on = yaml.Get("on", std::vector<std::string>{}),
                  .without = yaml.Get("without", std::vector<std::string>{}),
                  .with = ReadGarments(wardrobe, yaml, "with"),
                  .over = ReadGarments(wardrobe, yaml, "over"),
                  .skin = wardrobe.GetSkin(yaml.Get("skin", 2)),
                  .headroom = yaml.Get("headroom", 0.f),
                  .gather = yaml.Get("gather", false),
                  .round = yaml.Get("round", false)};
  if (const Yaml* crop = yaml.Find("crop")) framing.crop = ReadCrop(*crop);
  return framing;
}

}  // namespace

void AddThumbnails(Bake& bake, const std::shared_ptr<const Wardrobe>& wardrobe) {
  const Yaml framings = Yaml::Load(bake.content() / "rig/thumbnails.yaml");
  // Stands in for slots that the file does not list. It borrows the file's place, so that an error
  // has somewhere to point.
  const Yaml plain{.type = Yaml::Type::kMap, .place = framings.place};
  for (const auto& [id, item] : wardrobe->items()) {
    const Yaml* listed = framings.Find(item.slot_name);
    const Yaml& options = listed ? *listed : plain;
    bake.Try(options.place, [&] {
      const Framing framing = ReadFraming(*wardrobe, options);
      const std::string path =
          PicturePath(fmt::format("thumb/{}_{}/{}", item.slot, item.slot_name, id));
      // Each input of the picture must be in this key, or a stale one would be reused after a
      // change. The skin's fingerprint covers the body's drawing too, and the garments in `with`
      // and `over` are added one by one.
      CacheKey key = RigCacheKey(
          path, {options.ToJson().dump(), item.garment.rig->Fingerprint(),
                 wardrobe->Fingerprint(item.garment), wardrobe->Fingerprint(framing.skin)});
      for (const Garment& other : framing.with) key.Add(wardrobe->Fingerprint(other));
      for (const Garment& other : framing.over) key.Add(wardrobe->Fingerprint(other));
      // The framing's garments and this one point at rigs inside the wardrobe, so the job copies
      // the shared pointer along with them.
      bake.AddCached(item.place, key, [=, garment = item.garment] {
        return std::vector{PictureAsset(path, RenderThumbnail(*wardrobe, garment, framing),
                                        {Vec2(kThumbnailUnits)})};
      });
    });
  }
}

}  // namespace glamlet
