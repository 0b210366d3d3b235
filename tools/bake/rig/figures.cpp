/*
 * Turns entries of options into cached jobs that each bake one picture. AddFigures fills in a
 * file's defaults, and AddSet expands an entry into its ids and resolves each into a Recipe. The
 * recipe is read before the job is added, because the cache key needs the animation, the backdrop
 * and the look that it settles on. Render does the rest inside the job: pose, framing, backdrop,
 * figure and corners, in that order.
 */
#include "bake/rig/figures.h"

#include <fmt/format.h>

#include "bake/core/asset_paths.h"
#include "bake/core/bake.h"
#include "bake/core/files.h"
#include "bake/drawing/measures.h"
#include "bake/drawing/picture_asset.h"
#include "bake/rig/compositing.h"
#include "bake/rig/figure_painter.h"
#include "bake/rig/rig_cache_key.h"

namespace glamlet {
namespace {

constexpr Rect kWholeFigure{{-480, -1760}, {480, 40}};
constexpr std::string_view kIdMark = "<id>";

// One picture with its options resolved for one id. The pose in `figure` stays unset until Render
// works it out from `animation` and `time`.
struct Recipe {
  std::string asset;
  Figure figure;
  std::string animation;  // Empty for the rest pose.
  std::optional<float> time;
  std::optional<size_t> followed_bone;
  Rect crop = kWholeFigure;
  Vec2 size;
  float density, round;
  std::string backdrop;  // SVG, or empty.
  std::optional<Rect> backdrop_crop;
};

// The entry itself, or for a set of pictures the item of its list whose turn it is.
const Yaml& InTurn(const Yaml& entry, int id) {
  if (!entry.is_list() || entry.items.empty()) return entry;
  // Wraps round, so a short list serves a long set: with three items, id 4 takes items[1].
  return entry.items[id % entry.items.size()];
}

// A colour makes a wash that pales towards the top; any other name is a drawing in content/art.
std::string ReadBackdrop(const Bake& bake, const std::string& name) {
  if (!Color::Parse(name)) return ReadSource(bake.content() / "art" / (name + ".svg"));
  // The white below the wash keeps the picture opaque where the colour itself is only 45% strong.
  return fmt::format(
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1 1'>"
      "<linearGradient id='wash' x2='0' y2='1'><stop stop-color='{0}' stop-opacity='.45'/>"
      "<stop offset='1' stop-color='{0}'/></linearGradient>"
      "<path d='M0,0H1V1H0' fill='#fff'/><path d='M0,0H1V1H0' fill='url(#wash)'/></svg>",
      name);
}

// The order sets what wins. `person` replaces the whole look, a skin after it changes only the
// skin, and clothes go on last, over whatever the person already wears.
Look ReadLook(const Wardrobe& wardrobe, const Yaml& options, const std::string& set, int id) {
  Look look{wardrobe.GetSkin(2)};
  if (set == "people") look = wardrobe.LookOf(id);
  if (const Yaml* person = options.Find("person")) look = wardrobe.LookOf(person->As<int>());
  if (const Yaml* skin = options.Find("skin")) look.skin = wardrobe.GetSkin(skin->As<int>());
  if (set == "skins") look.skin = wardrobe.GetSkin(id);
  for (const int item : options.Get("wear", std::vector<int>{})) wardrobe.PutOn(item, look);
  return look;
}

Recipe ReadRecipe(const Bake& bake, const Wardrobe& wardrobe, const Yaml& options,
                  const std::string& set, int id) {
  std::string name = options.key;
  if (const size_t mark = name.find(kIdMark); mark != std::string::npos) {
    name.replace(mark, kIdMark.size(), std::to_string(id));
  }
  Recipe recipe{options.Get("asset", PicturePath(name)),
                {.look = ReadLook(wardrobe, options, set, id),
                 .mirrored = options.Get("mirror", false),
                 .shadow = options.Get("shadow", true)}};
  // Read before `pose`, which wins over the set's own move when both are there.
  if (set == "moves") recipe.animation = wardrobe.moves().at(id);
  if (const Yaml* pose = options.Find("pose"))
    recipe.animation = InTurn(*pose, id).As<std::string>();
  if (const Yaml* time = options.Find("at")) recipe.time = time->As<float>();
  if (const Yaml* bone = options.Find("follow")) {
    recipe.followed_bone = wardrobe.body_rig().rig.BoneIndex(bone->As<std::string>(), bone->place);
  }
  if (const Yaml* crop = options.Find("crop")) recipe.crop = ReadCrop(*crop);
  // Without a size the picture takes that of the crop, so its shape fits and nothing is added
  // around it.
  recipe.size = options.Get("size", recipe.crop.size());
  recipe.density = options.Get("density", 1.f);
  recipe.round = options.Get("round", 0.f);
  if (const Yaml* backdrop = options.Find("background")) {
    recipe.backdrop = ReadBackdrop(bake, InTurn(*backdrop, id).As<std::string>());
  }
  if (const Yaml* crop = options.Find("background_crop")) recipe.backdrop_crop = ReadCrop(*crop);
  return recipe;
}

// The rectangle of the picture's shape, about the middle of `area`, that just holds it or that
// just fits into it.
enum class Fit { kAround, kInside };
// For a square picture and an area of 960 by 1800, the scales are 9.6 and 18 with a size of 100 by
// 100: kAround gives 1800 by 1800 and kInside 960 by 960.
Rect WithShapeOf(Vec2 size, const Rect& area, Fit fit) {
  const Vec2 scales = area.size() / size;
  const auto [smaller, larger] = std::minmax(scales.x, scales.y);
  return Rect::Around(area.center(), size * (fit == Fit::kAround ? larger : smaller));
}

// Takes the recipe by value, since it writes the pose into its own copy.
BakedAsset Render(const Wardrobe& wardrobe, Recipe recipe) {
  const AnimatedRig& body = wardrobe.body_rig();
  Figure& figure = recipe.figure;
  figure.pose = recipe.animation.empty() ? body.rig.skeleton().RestPose()
                                         : body.choreography.Still(recipe.animation, recipe.time);
  // Holds the whole crop: where the shapes differ, more of the surroundings shows instead of a
  // part being cut off.
  Rect area = WithShapeOf(recipe.size, recipe.crop, Fit::kAround);
  if (const std::optional<size_t> bone = recipe.followed_bone) {
    const Vec2 pivot = body.rig.skeleton().bones[*bone].pivot;
    // How far the pose carries the bone's pivot from its rest place, flipped from the skeleton's y
    // to the drawing's. The area moves as far, so a followed head stays at the same spot of the
    // picture in any pose.
    const Vec2 moved = FlipY(body.rig.skeleton().PlaceBones(figure.pose)[*bone] * pivot - pivot);
    area = Rect::Around(area.center() + moved * Vec2(figure.mirrored ? -1 : 1, 1), area.size());
  }

  Bitmap pixels(PixelsFor(recipe.size, recipe.density), Bitmap::kRgba);
  if (!recipe.backdrop.empty()) {
    const Svg backdrop(recipe.backdrop);
    const Rect part = recipe.backdrop_crop.value_or(backdrop.view_box());
    // Fits inside the part, so the backdrop fills the picture to its edges and loses what sticks
    // out. It has to be there before PaintFigure, which paints over what the canvas holds.
    pixels = backdrop.Render(WithShapeOf(recipe.size, part, Fit::kInside), pixels.size);
  }
  PaintFigure(wardrobe, figure, area, pixels);
  // Comes last, so that the corners cut both the backdrop and the figure. The radius is in the
  // units of `size`, hence the density.
  if (recipe.round > 0) RoundCorners(pixels, recipe.round * recipe.density);
  return PictureAsset(recipe.asset, pixels, {recipe.size});
}

// The table that a set of pictures runs over, and its ids in the ranges. A single picture is a set
// of one with no table.
std::pair<std::string, std::vector<int>> ReadSet(const Wardrobe& wardrobe, const Yaml& options) {
  const Yaml* each = options.Find("each");
  if (!each) return {"", {0}};
  each->ExpectKeys({"people", "skins", "moves"});
  // Anything but exactly one table leaves the range empty, which the check below turns into the
  // error.
  const auto range =
      each->items.size() == 1 ? each->items[0].As<std::vector<int>>() : std::vector<int>{};
  if (range.empty() || range.size() % 2 != 0)
    throw ContentError(each->place, "expected one table with [first, last, first, last...]");

  const std::string& set = each->items[0].key;
  std::vector<int> ids;
  const auto take_from = [&](const auto& rows) {
    for (const auto& [id, row] : rows) {
      for (size_t i = 0; i < range.size(); i += 2) {
        // Both ends count, and ids without a row are passed over: [1, 5] on rows 2, 4 and 9 gives
        // 2 and 4. An id that lies in two of the ranges is added twice.
        if (id >= range[i] && id <= range[i + 1]) ids.push_back(id);
      }
    }
  };
  if (set == "people") take_from(wardrobe.people());
  if (set == "skins") take_from(wardrobe.skins());
  if (set == "moves") take_from(wardrobe.moves());
  return {set, ids};
}

void AddSet(Bake& bake, const std::shared_ptr<const Wardrobe>& wardrobe, const Yaml& options) {
  options.ExpectKeys({"each", "person", "skin", "wear", "pose", "at", "mirror", "shadow", "crop",
                      "follow", "size", "density", "round", "background", "background_crop",
                      "asset"});
  const std::string rigs =
      wardrobe->body_rig().choreography.Fingerprint() + wardrobe->wing_rig().rig.Fingerprint();
  const auto [set, ids] = ReadSet(*wardrobe, options);
  for (const int id : ids) {
    const Recipe recipe = ReadRecipe(bake, *wardrobe, options, set, id);
    const Look& look = recipe.figure.look;
    // The options name things whose content can change on its own, so the key also takes in the
    // rigs, the text of the backdrop, the skin and, below, each garment worn.
    CacheKey key = RigCacheKey(recipe.asset, {options.ToJson().dump(), rigs, recipe.animation,
                                              recipe.backdrop, wardrobe->Fingerprint(look.skin)});
    for (const auto& [slot, item] : look.items) key.Add(wardrobe->Fingerprint(item->garment));
    // Captures by value, so the job holds its own recipe and a share in the wardrobe, and needs
    // nothing of this loop.
    bake.AddCached(options.place, key, [=] { return std::vector{Render(*wardrobe, recipe)}; });
  }
}

}  // namespace

void AddFigures(Bake& bake, const std::shared_ptr<const Wardrobe>& wardrobe) {
  for (const std::filesystem::path& file : FilesBelow(bake.content() / "rig/pictures", ".yaml")) {
    bake.Try(file, [&] {
      Yaml entries = Yaml::Load(file);
      // Taken out before the loop, or it would be baked as a picture itself.
      const Yaml defaults = entries.Remove("defaults").value_or(Yaml{});
      for (Yaml& options : entries.items) {
        for (const Yaml& option : defaults.items) {
          // An option of the entry's own replaces the default whole: a `wear` list is not joined
          // with the default one.
          if (!options.Find(option.key)) options.items.push_back(option);
        }
        bake.Try(options.place, [&] { AddSet(bake, wardrobe, options); });
      }
    });
  }
}

}  // namespace glamlet
