/*
 * Adds a cached job for each picture below the art folder. The options files are read first and
 * the stems they list are remembered, so that the later pass over the drawings gives default
 * options only to the rest. AddPicture reads the options into a Recipe and builds the cache key
 * from all that shapes the result, while the drawing itself is parsed and rendered inside the job.
 */
#include "bake/pictures/pictures.h"

#include <cmath>
#include <optional>
#include <set>

#include "bake/core/asset_paths.h"
#include "bake/core/bake.h"
#include "bake/core/files.h"
#include "bake/core/yaml.h"
#include "bake/drawing/measures.h"
#include "bake/drawing/picture_asset.h"
#include "bake/drawing/svg.h"

namespace glamlet {
namespace {

namespace fs = std::filesystem;

constexpr char kOptionsFile[] = "pictures.yaml";

// Holds all the settings that Render needs, so that the job does not depend on the Yaml they came
// from.
struct Recipe {
  std::string name;
  std::string asset;
  fs::path drawing;
  std::string style_sheet;
  // In the drawing's own units. Without it the whole viewBox is drawn.
  std::optional<Rect> crop;
  // The size before density is applied. Without it the picture is as large as its area.
  std::optional<Vec2> size;
  Insets slice;
  float round = 0;
  float density = 1;
  bool opaque = false;
};

std::string StyleSheet(const Yaml& palette) {
  palette.ExpectMap();
  std::string css;
  for (const Yaml& entry : palette.items) {
    // The colour is dropped; the call is there to throw on a bad value before its text goes into
    // the CSS.
    entry.As<Color>();
    // An entry `sea` gives the class .sea its fill and stop colour and .sea-line its stroke. The
    // !important lets them win over the drawing's ordinary styles.
    css += fmt::format(
        ".{0}{{fill:{1}!important;stop-color:{1}!important}} .{0}-line{{stroke:{1}!important}}\n",
        entry.key, entry.As<std::string>());
  }
  return css;
}

// `stem` is the picture's own file without the extension, which need not exist.
Recipe ReadRecipe(const Bake& bake, const fs::path& stem, const Yaml& options) {
  options.ExpectKeys(
      {"from", "palette", "slice", "crop", "size", "round", "opaque", "density", "asset"});
  Recipe recipe;
  recipe.opaque = options.Get("opaque", false);
  // The path below the art folder without its extension: art/ui/ok.svg is named ui/ok.
  recipe.name = stem.lexically_relative(bake.content() / "art");
  recipe.asset = options.Get("asset", PicturePath(recipe.name, recipe.opaque));
  const std::string from = options.Get("from", stem.filename().string() + ".svg");
  // `from` is relative to the picture's folder, and normalising resolves any "../" in it.
  recipe.drawing = (stem.parent_path() / from).lexically_normal();
  if (const Yaml* palette = options.Find("palette")) recipe.style_sheet = StyleSheet(*palette);
  if (const Yaml* crop = options.Find("crop")) recipe.crop = ReadCrop(*crop);
  if (const Yaml* size = options.Find("size")) recipe.size = size->As<Vec2>();
  recipe.slice = options.Get("slice", Insets{});
  recipe.round = options.Get("round", 0.f);
  recipe.density = options.Get("density", 1.f);
  return recipe;
}

// The pixels are premultiplied, so this lays them over black.
void MakeOpaque(Bitmap& pixels) {
  for (size_t i = 3; i < pixels.bytes.size(); i += Bitmap::kRgba) pixels.bytes[i] = 255;
}

Svg Parse(const Recipe& recipe, const std::string& text) try {
  return Svg(text, recipe.style_sheet);
} catch (const Error& error) {
  // Blames the drawing, as the options may stand in another file.
  throw ContentError(recipe.drawing, "{}", error.what());
}

BakedAsset Render(const Recipe& recipe, const std::string& text) {
  const Svg svg = Parse(recipe, text);
  const Rect area = recipe.crop.value_or(svg.view_box());
  const Vec2 size = recipe.size.value_or(area.size());
  const Insets& slice = recipe.slice;
  // Opposite borders may meet but not overlap: 20 and 20 fit a width of 40.
  if (slice.left + slice.right > size.x || slice.top + slice.bottom > size.y) {
    throw Error("the slice borders do not fit into {}x{}", size.x, size.y);
  }
  // The radius grows with the density like the sides: 40x30 with a round of 4 at density 2 gives
  // 80x60 pixels and a radius of 8.
  Bitmap pixels =
      svg.Render(area, PixelsFor(size, recipe.density), {}, recipe.round * recipe.density);
  if (recipe.opaque) MakeOpaque(pixels);
  return PictureAsset(recipe.asset, pixels, {size, slice});
}

void AddPicture(Bake& bake, const fs::path& stem, const Yaml& options) {
  bake.Try(options.place, [&] {
    const Recipe recipe = ReadRecipe(bake, stem, options);
    bake.NamePicture(recipe.name, recipe.asset);
    const std::string text = ReadSource(recipe.drawing);
    CacheKey key({"bake/pictures", "bake/drawing", "engine/picture"});
    // The drawing's whole text is part of the key, so an edit to it counts even when the options
    // stay the same.
    key.Add(recipe.asset).Add(options.ToJson().dump()).Add(text);
    // Captures copies, since the job may run after this function has returned.
    bake.AddCached(options.place, key, [=] { return std::vector{Render(recipe, text)}; });
  });
}

}  // namespace

void BakePictures(Bake& bake) {
  const fs::path art = bake.content() / "art";
  std::set<fs::path> listed;
  for (const fs::path& file : FilesBelow(art, ".yaml")) {
    bake.Try(file, [&] {
      if (file.filename() != kOptionsFile) throw Error("options belong in {}", kOptionsFile);
      const Yaml list = Yaml::Load(file);
      list.ExpectMap();
      for (const Yaml& options : list.items) {
        // The stem is listed before its options are read, so a picture whose options are refused
        // is not baked with defaults by the pass below.
        AddPicture(bake, *listed.insert(file.parent_path() / options.key).first, options);
      }
    });
  }
  for (const fs::path& file : FilesBelow(art, ".svg")) {
    const fs::path stem = file.parent_path() / file.stem();
    // A drawing whose name starts with an underscore is not a picture by itself, but `from` can
    // still name it.
    if (listed.contains(stem) || file.filename().string().starts_with('_')) continue;
    AddPicture(bake, stem, {.type = Yaml::Type::kMap, .place = file});
  }
}

}  // namespace glamlet
