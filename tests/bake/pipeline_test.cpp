/*
 * Runs the picture, text and settings bakers over small content folders. The tests write sources,
 * bake them with kStages, and then open the bundles, read them as the game does or compare the
 * refusals. Cache and game folders last for a whole test, so a second bake can build on the first.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "bake/core/asset_paths.h"
#include "bake/pictures/pictures.h"
#include "bake/settings/settings.h"
#include "bake/texts/texts.h"
#include "bake_test.h"
#include "engine/assets/built_in.h"
#include "engine/assets/plain_assets.h"
#include "engine/assets/shipped_files.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace glamlet {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::StartsWith;

const std::vector<BakeStage> kStages{{BakePictures, BakeTexts, BakeSettings}};

std::vector<int> PixelAt(const Bitmap& pixels, int x, int y) {
  return {pixels.pixel(x, y), pixels.pixel(x, y) + Bitmap::kRgba};
}

TEST_F(BakeTest, RedoesOnlyWhatChangedAndRemovesWhatIsStale) {
  // Jobs redone, and bundles written.
  const auto work = [&] {
    const BakeReport report = Run(kStages);
    EXPECT_THAT(report.refusals, IsEmpty());
    return std::pair(report.jobs_redone, report.bundles_written);
  };
  Write("art/kit/card.svg", kSquare);
  Write("art/fx/dot.svg", kSquare);
  EXPECT_THAT(work(), FieldsAre(2, 5));
  // The same text again: the file is newer but its content is not, so no work may follow.
  Write("art/fx/dot.svg", kSquare);
  EXPECT_THAT(work(), FieldsAre(0, 0));
  // The option belongs to dot alone, so one picture is drawn again and one bundle changes.
  Write("art/fx/pictures.yaml", "dot: {density: 2}");
  EXPECT_THAT(work(), FieldsAre(1, 1));

  // Cuts every cached result and one bundle short. Both pictures are redone, but only the damaged
  // bundle is written, since the other already holds what comes out.
  for (const fs::path& kept : FilesBelow(root_ / "cache")) fs::resize_file(kept, 10);
  fs::resize_file(bundles_ / "pictures_kit.ab", 10);
  EXPECT_THAT(work(), FieldsAre(2, 1));

  fs::remove_all(content_ / "art/fx");
  EXPECT_THAT(work(), FieldsAre(0, 2));
  EXPECT_FALSE(fs::exists(bundles_ / "pictures_fx.ab"));
}

TEST_F(BakeTest, AFailedBakeLeavesTheBundlesAlone) {
  Write("art/kit/card.svg", kSquare);
  Run(kStages);
  Write("art/kit/card.svg", "<svg");
  // A valid picture beside the broken one: it would turn up in the bundle if the failed bake had
  // written it.
  Write("art/kit/new.svg", kSquare);
  EXPECT_THAT(Run(kStages).refusals, ElementsAre(StartsWith("art/kit/card.svg: ")));
  EXPECT_TRUE(Open("pictures_kit.ab")->Load<Sprite>(PicturePath("kit/card")));
  EXPECT_FALSE(Open("pictures_kit.ab")->Load<Sprite>(PicturePath("kit/new")));
}

TEST_F(BakeTest, PicturesFollowTheirOptions) {
  Write("art/kit/_halves.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-20 -10 40 20">
    <rect x="-20" y="-10" width="20" height="20" fill="#00f" opacity=".5"/>
    <rect x="0" y="-10" width="20" height="20" class="top" style="fill:#0f0"/></svg>)");
  Write("art/kit/pictures.yaml", R"(
whole: {from: _halves.svg, palette: &red {top: "#f00"}, slice: [4, 0, 6, 0], density: 0.75}
right: {from: _halves.svg, palette: *red, crop: [0, -10, 20, 20], size: [40, 40], round: 10}
7: {from: _halves.svg, opaque: true}
)");
  ASSERT_THAT(Run(kStages).refusals, IsEmpty());
  const AssetBundlePtr kit = Open("pictures_kit.ab");
  // Three entries make three pictures; the drawing with the leading underscore gets none of its
  // own.
  EXPECT_EQ(kit->LoadAllAssets().size(), 3);

  const SpritePtr whole = kit->Load<Sprite>(PicturePath("kit/whole"));
  // Density scales the texture but not the sprite: 40x20 times 0.75 is 30x15. Pixel (5, 5) is in
  // the left half, whose half-clear blue is stored premultiplied as 128.
  EXPECT_EQ(whole->size, Vec2(40, 20));
  EXPECT_EQ(whole->texture->size(), PixelSize(30, 15));
  EXPECT_THAT(whole->slice, FieldsAre(4, 0, 6, 0));
  EXPECT_THAT(PixelAt(whole->texture->Pixels(), 5, 5), ElementsAre(0, 0, 128, 128));

  const Bitmap right = kit->Load<Texture>(PicturePath("kit/right"))->Pixels();
  // The crop keeps the red half, which is full at the middle of its left edge, while the rounding
  // by 10 clears the corner.
  EXPECT_THAT(PixelAt(right, 0, 20), ElementsAre(255, 0, 0, 255));
  EXPECT_THAT(PixelAt(right, 39, 39), ElementsAre(0, 0, 0, 0));

  const Bitmap opaque = kit->Load<Texture>(PicturePath("kit/7", true))->Pixels();
  // Opaque raises alpha to 255 and leaves the blue at 128, as if laid on black.
  EXPECT_THAT(PixelAt(opaque, 5, 5), ElementsAre(0, 0, 128, 255));
}

TEST_F(BakeTest, TextsAndSettingsReachTheGame) {
  // The byte order mark, the CRLF ends and the empty line have to leave no trace, doubled quotes
  // become one, and a backslash with an n becomes a line break.
  Write("text/main.csv",
        "\xef\xbb\xbfterm,zh,en,es\r\n\r\n7,好,\"Say \"\"hi\"\", go\",Uno\\ndos\r\n");
  // Quoted 12 stays text and bare 12 is a number, while 007 is kept as text, since a number would
  // lose its zeros.
  Write("settings/ids.yaml", "builtin: Ids\nkey: \"12\"\ncount: 12\npin: 007\n");
  Write("settings/grey.yaml", "asset: Assets/Grey.mat\nshader: grey\n");
  ASSERT_THAT(Run(kStages).refusals, IsEmpty());

  ShippedFiles::SetFolder(game_);
  EXPECT_EQ(BuiltIn::Require<DataAsset>("Localisation")->json()["terms"].dump(),
            R"({"7":["好","Say \"hi\", go","Uno\ndos"]})");
  EXPECT_EQ(BuiltIn::Require<DataAsset>("Ids")->json().dump(),
            R"({"key":"12","count":12,"pin":"007"})");
  EXPECT_EQ(Open("data.ab")->Load<Material>("Assets/Grey.mat")->shader, Shader::kGrey);
}

TEST_F(BakeTest, ReportsEveryMistakeWithItsPlace) {
  Write("art/kit/card.svg", kSquare);
  Write("art/kit/pictures.yaml", R"(card: {slise: 2}
lost: {from: lost.svg}
tight: {from: card.svg, slice: 5}
)");
  Write("settings/a.yaml", "builtin: Twice\n");
  Write("settings/b.yaml", "builtin: Twice\n");
  Write("settings/c.yaml", "asset: Assets/C.mat\nshader: gray\n");
  Write("text/a.csv", "term,zh,en,es\n1,好,Good,Bien\n2,好,,Bien\n3,好,Yes, please,Sí\n");
  Write("text/b.csv", "term,zh,en,es\n1,好,Good,Bien\n");
  Write("text/c.csv", "term,en\n");
  Write("text/d.csv", "term,zh,en,es\n4,好,\"Good,Bien\n");
  // One run reports all the mistakes, in the order of the files. For tight, borders of 5 on both
  // sides need 10 of the 8 units; the unquoted comma in "Yes, please" makes a fifth cell.
  EXPECT_THAT(Run(kStages).refusals,
              ElementsAre(StartsWith("art/kit/pictures.yaml:1:8: 'slise' is none of"),
                          "art/kit/pictures.yaml:2:1: there is no file art/kit/lost.svg",
                          "art/kit/pictures.yaml:3:1: the slice borders do not fit into 8x8",
                          "settings/b.yaml:1:1: 'Twice' is also made by settings/a.yaml:1:1",
                          "settings/c.yaml:2:1: expected plain, grey or hole",
                          "text/a.csv:3:3 (en): the term 2 is missing in this language",
                          StartsWith("text/a.csv:4: expected 4 cells, found 5"),
                          "text/b.csv:2:1 (term): the term 1 is also at text/a.csv:2:1 (term)",
                          "text/c.csv:1:2 (zh): found the heading 'en'; expected term,zh,en,es",
                          "text/d.csv:2:3 (en): this quote is never closed"));
}

}  // namespace
}  // namespace glamlet
