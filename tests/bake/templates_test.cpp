/*
 * Bakes small YAML templates and checks the JSON they turn into, the refusals for mistakes, the
 * manifests written beside them, and a built-in template loaded back by the engine. The fixture
 * supplies one picture and one term, and each test writes the templates it needs. Refusals runs
 * the bake, with pictures and texts in a stage before the templates that refer to them. It has to
 * be called before Baked or any opening of a bundle, since those read the files that the run
 * leaves behind.
 */
#include "bake/templates/templates.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "bake/core/asset_paths.h"
#include "bake/core/bake.h"
#include "bake/pictures/pictures.h"
#include "bake/texts/texts.h"
#include "bake_test.h"
#include "engine/assets/built_in.h"
#include "engine/assets/bundle_manifest.h"
#include "engine/assets/plain_assets.h"
#include "engine/assets/shipped_files.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton_file.h"
#include "support/pictures.h"

namespace glamlet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class BakeTemplatesTest : public BakeTest {
 protected:
  // GoogleTest builds a new fixture for each test, so kit/card and term 1001 are there from the
  // start. The near misses kit/cart and 1002 are left out for the tests of refusals.
  BakeTemplatesTest() {
    Write("art/kit/card.svg", kSquare);
    Write("text/all.csv", "term,zh,en,es\n1001,好,Good,Bien\n");
  }

  // Although const, this writes the bundles. Tests that go on to read them assert first that the
  // list is empty.
  std::vector<std::string> Refusals() const {
    return Run({{BakePictures, BakeTexts}, {BakeTemplates}}).refusals;
  }

  // Unordered, so that the order of keys does not count.
  nlohmann::json Baked(const std::string& path) const {
    // The bundle begins eight bytes into the baked file, so the reader is told to skip them.
    const BundleFile file(bundles_ / "templates.ab", 8);
    return nlohmann::json::parse(file.Read(file.index().at(path + ".template").bytes));
  }
};

TEST_F(BakeTemplatesTest, ResolvesStylesIncludesAndRepeats) {
  // huge takes over big and replaces its size, so an object styled huge starts with size 20 by 20,
  // rotation 5 and both image settings.
  Write("templates/styles.yaml", R"(
big: {size: [10, 10], rotation: 5, image: {color: "#f00", fill: 0.5}}
huge: {style: big, size: [20, 20]}
)");
  // The values under params are defaults. A null icon drops the sprite and leaves "image": {}, as
  // object A shows. The braces in ${label}_$x keep the underscore out of the parameter's name, so
  // x = 7 gives Label_7.
  Write("templates/parts/cell.yaml", R"(
params: {x: 1, icon: ~, label: Label}
at: [$x, 0]
image: {sprite: $icon}
children:
  - {name: "${label}_$x", scale: 2}
  - {name: Mark, scale: 3}
)");
  // Styled clears the inherited rotation with ~ and changes only fill, so the color from big
  // survives. A bare button: still adds an empty button. Children given beside an include merge by
  // name: Mark keeps scale 3 and gains active, while Extra is appended. With repeat, $i counts
  // from 0; with each, the keys of an entry become parameters beside $i, so A gets x = 0.
  Write("templates/panel.yaml", R"(
asset: Assets/Panel
children:
  - name: Styled
    style: huge
    rotation: ~
    image: {fill: 1}
    button:
  - name: Cell
    include: parts/cell
    with: {x: 7, icon: kit/card}
    children: [{name: Extra}, {name: Mark, active: false}]
  - {name: "Dot$i", repeat: 2, rotation: $i}
  - name: $id
    each: [{id: A}]
    include: parts/cell
    with: {x: $i}
    children: ~
)");
  ASSERT_THAT(Refusals(), IsEmpty());
  EXPECT_EQ(Baked("Assets/Panel"), nlohmann::json::parse(R"({"name": "Panel", "children": [
    {"name": "Styled", "size": [20, 20], "image": {"color": "#f00", "fill": 1}, "button": {}},
    {"name": "Cell", "at": [7, 0],
     "image": {"sprite": "Assets/Glamstage/DynamicAssets/Ui/kit/card.png"},
     "children": [{"name": "Label_7", "scale": 2}, {"name": "Mark", "scale": 3, "active": false},
                  {"name": "Extra"}]},
    {"name": "Dot0", "rotation": 0}, {"name": "Dot1", "rotation": 1},
    {"name": "A", "at": [0, 0], "image": {}}]})"));
}

TEST_F(BakeTemplatesTest, RefusesEveryMistakeWhereItWasWritten) {
  // A mistake in a style is reported where the style is written, not where it is used: A/One uses
  // bad, yet the refusal points to styles.yaml:2:7 and names A/One as the object.
  Write("templates/styles.yaml", "loop: {style: loop}\nbad: {scale: wide}\n");
  Write("templates/a.yaml", R"(asset: Assets/A
children:
  - {name: One, style: bad, colour: 1}
  - {name: Two, image: {sprite: kit/cart, color: pink}}
  - {name: Three, text: {term: 1002}, skeleton: {data: Assets/None.asset}}
)");
  Write("templates/b.yaml", R"(asset: Assets/B
children:
  - {name: $who}
  - {name: Two, style: loop}
  - {name: Three, include: nothing}
  - {name: Four, include: a, with: {x: 1}}
)");
  Write("templates/c.yaml", "asset: Assets/C\nsize: [1, 2\n");
  // The order counts here: refusals are sorted by file, then by line and column.
  EXPECT_THAT(
      Refusals(),
      ElementsAre("templates/a.yaml:3:29: A/One: colour: no such setting",
                  "templates/a.yaml:4:25: there is no Sprite '" + PicturePath("kit/cart") + "'",
                  StartsWith("templates/a.yaml:4:43: A/Two: image: color: expected a colour"),
                  "templates/a.yaml:5:26: there is no term '1002'",
                  "templates/a.yaml:5:50: there is no SkeletonData 'Assets/None.asset'",
                  "templates/b.yaml:3:6: there is no parameter 'who' here",
                  "templates/b.yaml:5:19: there is no part 'nothing'",
                  "templates/b.yaml:6:37: templates/a.yaml has no parameter 'x'",
                  StartsWith("templates/c.yaml:3:1: "),
                  "templates/styles.yaml:1:8: 'loop' uses itself",
                  StartsWith("templates/styles.yaml:2:7: A/One: scale: expected [x, y]")));
}

TEST_F(BakeTemplatesTest, ASkeletonPlaysOnlyAnAnimationOfItsOwn) {
  // Takes the place of the picture and text stage. No animation is declared by name, so open can
  // be known only from the encoded skeleton.
  const auto add_skeleton = [](Bake& bake) {
    SkeletonData box;
    box.animations.push_back({"open", 1});
    const PackedPicture atlas = OneClearPixel();
    bake.Add({}, {.name = "Assets/Box",
                  .kind = AssetKind::kSkeletonData,
                  .bytes = EncodeSkeleton(box, atlas.header),
                  .annexes = atlas.levels});
  };
  Write("templates/a.yaml", R"(asset: Assets/A
children:
  - {name: One, skeleton: {data: Assets/Box, play: open}}
  - {name: Two, skeleton: {data: Assets/Box, play: shut}}
  - {name: Six, skeleton: {play: open}}
)");
  EXPECT_THAT(Run({{add_skeleton}, {BakeTemplates}}).refusals,
              ElementsAre("templates/a.yaml:4:46: there is no animation 'shut'",
                          StartsWith("templates/a.yaml:5:28: A/Six: skeleton: play: needs data")));
}

TEST_F(BakeTemplatesTest, TheManifestsSayWhatATemplateNeeds) {
  Write("templates/panel.yaml", "asset: Assets/Panel\nimage: {sprite: kit/card}\n");
  ASSERT_THAT(Refusals(), IsEmpty());

  // The manifest is the first asset in the Android bundle. Casting to a reference throws if it is
  // anything else.
  const auto platform = AssetBundle::Open(bundles_ / "Android")->LoadAllAssets();
  EXPECT_THAT(dynamic_cast<BundleManifest&>(*platform.at(0)).DirectDependencies("templates.ab"),
              ElementsAre("pictures_kit.ab"));

  const auto table = [&](const std::string& name) {
    return Open("manifest.ab")->Load<BytesAsset>("Assets/Temp/" + name + ".bytes")->bytes;
  };
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes; a plain literal turned into a string would end at the first
  // one.
  EXPECT_EQ(table("Resource"), "\2\0\56"s + PicturePath("kit/card") + "\25Assets/Panel.template");
  EXPECT_EQ(table("Bundle"), "\2\0\17pictures_kit.ab\1\0\0\0\14templates.ab\1\0\1\0"s);
  EXPECT_EQ(table("Dependency"), "\1\0\2\0\1\0\0\0"s);
}

TEST_F(BakeTemplatesTest, ABuiltInTemplateLoadsWithNoBundleOpen) {
  // Gives the picture an asset path other than the usual one for kit/card, while the template goes
  // on naming it kit/card.
  Write("art/kit/pictures.yaml", "card: {asset: Assets/Elsewhere.png}\n");
  Write("templates/console.yaml", "builtin: Debug/Console\nimage: {sprite: kit/card}\n");
  ASSERT_THAT(Refusals(), IsEmpty());

  // Has to come before Require, which then finds what was just baked. No bundle is opened in this
  // test, so the template and its sprite must load without one.
  ShippedFiles::SetFolder(game_);
  Object parent("");
  EXPECT_EQ(BuiltIn::Require<Template>("Debug/Console")->Instantiate(parent)->name(), "Console");
}

}  // namespace
}  // namespace glamlet
