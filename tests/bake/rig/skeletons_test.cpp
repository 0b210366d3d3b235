/*
 * Bakes a doll whose drawings, rig and tables are all in kDoll, and checks its skeletons, pictures
 * and refusals. The constructor writes the doll, Edit changes one spot in a file, and BakeDoll
 * bakes and refreshes assets_, from which Picture and SkeletonNamed read.
 */
#include "bake/rig/skeletons.h"

#include <gmock/gmock.h>

#include "../bake_test.h"
#include "bake/core/asset_paths.h"
#include "bake/core/bake.h"
#include "bake/rig/compositing.h"
#include "engine/assets/byte_stream.h"
#include "engine/skeleton/skeleton_file.h"
#include "support/pictures.h"
#include "support/pixels.h"

namespace glamlet {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

std::string Drawing(std::string_view markup) {
  // The opening tag has a line to itself, so the markup starts on the second, which the places
  // expected in the refusals count on. The origin is the middle of the 400 units.
  return fmt::format(
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='-200 -200 400 400'>\n{}</svg>", markup);
}

// A doll with two arms that hang from y -100 to 100, and a sheer sleeve in two colourways.
const std::map<std::string, std::string> kDoll{
    {"rig/motifs.svg", Drawing("<defs><path id='limb' d='M30,-100 h40 v200 h-40z'/></defs>")},
    {"rig/body.svg", Drawing("<use id='armL' href='#limb' x='-100' fill='#fff'/>")},
    {"rig/body.yaml", R"(
bones: {root: {at: [0, 0]}, forearm*: {at: [50, 0], parent: root}}
weights: {arm*: {rows: {-10: root, 10: forearm*}}}
slots:
  - {name: arm*, weights: arm*}
  - {name: sleeve*_up, group: sleeve*, above: -20, weights: arm*}
  - {name: sleeve*_down, group: sleeve*, below: -20, weights: arm*}
animations: {bend: {length: 1, still: 1, keys: {1: {forearm*: 30}}}})"},
    {"rig/wings.yaml", "{bones: {back: {at: 0}}, slots: [{name: wing*}], animations: {}}"},
    {"rig/thumbnails.yaml", ""},
    {"rig/pictures/cards.yaml",
     "card: {person: 7, pose: bend, crop: [-200, -200, 400, 400]}\n"
     "swatch<id>: {each: {skins: [3, 9]}, crop: [-60, -10, 20, 20]}"},
    {"rig/garments/shirt/sheer.svg",
     Drawing("<metadata>colourways: {red: {main: '#f00'}, blue: {main: '#00f'}}</metadata>\n"
             "<use id='sleeve' href='#limb' class='main' opacity='.5'/>")},
    {"tables/Slot.csv",
     "id,SlotName,FullBody,DefaultItem,UndressType\n1,Body,1,0,1\n4,Shirt,1,0,4\n"},
    {"tables/Color.csv", "id,Color,IsRandomColor\n2,00FF00,true\n3,FFFF00,true\n"},
    {"tables/People.csv", "id,Name,DefaultMoveAnine,InitialDressUp,Body\n7,0,0,1_2&4_42,0\n"},
    {"tables/MoveAnime.csv", "id,ImgID,MoveAnimeID,IsLoop,ChatID,ShowChance\n"},
    {"tables/ClashEquip.csv", "id,equipped,unload\n"},
    {"tables/DressUp.csv",
     "id,SuitID,SlotID,UnlockType,Score,Cost,Show,DressupIcon,IPDressup,ShowAD,GuideUnlock\n"
     "41,0,4,0,0,0,1,shirt/sheer:red,0,0,0\n42,0,4,0,0,0,1,shirt/sheer:blue,0,0,0\n"},
};

class BakeSkeletonsTest : public BakeTest {
 protected:
  BakeSkeletonsTest() {
    for (const auto& [name, text] : kDoll) Write(name, text);
  }

  void Edit(const std::string& name, std::string_view from, std::string_view to) const {
    // Starts from kDoll and not from the file on disk, so a second edit of a file drops the first.
    // If from does not occur, replace throws.
    std::string text = kDoll.at(name);
    Write(name, text.replace(text.find(from), from.size(), to));
  }
  BakeReport BakeDoll() {
    // The assets are copied in a stage after the skeletons' own, once they are made.
    return Run({{BakeSkeletons}, {[this](Bake& bake) { assets_ = bake.assets(); }}});
  }
  Bitmap Picture(std::string_view name) const {
    const BakedAsset& asset = assets_.at(PicturePath(name));
    ByteReader stored(asset.bytes);
    // Moves the reader on to the packed picture's header, which holds the size; the pixels are in
    // the annex.
    stored.Read<PictureHeader>();
    return PackedPicture::Unpack(asset.annexes.at(0), stored.Read<PackedPicture::Header>().size);
  }
  SkeletonDataPtr SkeletonNamed(const std::string& name) const {
    const BakedAsset& asset = assets_.at(SkeletonPath(name));
    return DecodeSkeleton(asset.bytes, AsAnnexes(asset.annexes));
  }
  // At a point of the drawing.
  Color OnCard(int x, int y) const { return ColorOf(Picture("card").pixel(x + 200, y + 200)); }

  std::map<std::string, BakedAsset> assets_;
};

TEST_F(BakeSkeletonsTest, RowBecomesASkeletonOfItsOwnSlotsAndAThumbnailThatFillsTheCell) {
  ASSERT_THAT(BakeDoll().refusals, IsEmpty());
  const auto named = [](const char* name) { return Field(&SlotData::name, name); };
  EXPECT_THAT(SkeletonNamed("41")->slots,
              ElementsAre(named("sleeveL_up"), named("sleeveR_up"), named("sleeveL_down"),
                          named("sleeveR_down")));
  EXPECT_TRUE(SkeletonNamed("200000101")->FindAnimation("bend"));

  // Measured in a cell of 1 by 1, so the sleeves should fill about 94% of its height and stand in
  // the middle.
  const Rect ink = InkBounds(Picture("thumb/4_Shirt/41"), {{0, 0}, {1, 1}}).value();
  EXPECT_NEAR(ink.size().y, 0.94, 0.04);
  EXPECT_NEAR(ink.center().x, 0.5, 0.01);
}

TEST_F(BakeSkeletonsTest, PictureTintsOnlyTheSkinAndBendsBothSides) {
  ASSERT_THAT(BakeDoll().refusals, IsEmpty());
  // The person wears skin 2, green, under item 42, blue at half opacity, which gives #008080. The
  // arms bend by 30 degrees at y 0, so at y 70 they have moved out by 70 * tan 30 = 40, from 50 to
  // 90. The body has only a left arm, so the right sleeve stays half clear.
  EXPECT_THAT(OnCard(-50, -60), IsColor("#008080"));
  EXPECT_THAT(OnCard(-90, 70), IsColor("#008080"));
  EXPECT_THAT(OnCard(90, 70), IsColor("#00008080"));
  EXPECT_EQ(OnCard(50, 90).a, 0);
  // Swatches are asked for from 3 to 9, so row 3 gets one in yellow and row 2 gets none.
  EXPECT_THAT(ColorOf(Picture("swatch3").pixel(10, 10)), IsColor("#ff0"));
  EXPECT_FALSE(assets_.contains(PicturePath("swatch2")));
}

// Through sheer cloth a gap would show lighter and an overlap darker.
TEST_F(BakeSkeletonsTest, BentSleeveHasNoSeam) {
  ASSERT_THAT(BakeDoll().refusals, IsEmpty());
  const Bitmap card = Picture("card");
  for (int y = -90; y < 60; ++y) {
    // Follows the bent arm: 4 / 7 is close to tan 30, so at y 56 the middle is 50 + 32 = 82. The
    // 12 to each side stay within the sleeve's half width of 20. The rows cross both the cut at
    // -20 and the blend from -10 to 10.
    const int middle = 50 + std::max(y, 0) * 4 / 7;
    for (int x = middle - 12; x <= middle + 12; ++x) {
      ASSERT_NEAR(ColorOf(card.pixel(x + 200, y + 200)).a, 0.5, 0.01) << x << ", " << y;
    }
  }
}

TEST_F(BakeSkeletonsTest, PicturesFollowEveryFileThatTheyAreMadeFrom) {
  const std::array<std::string, 3> edits[] = {
      {"rig/garments/shirt/sheer.svg", "#00f", "#f0f"},
      {"rig/motifs.svg", "v200", "v150"},
      {"rig/body.svg", "#fff", "#888"},
      {"rig/body.yaml", "forearm*: 30", "forearm*: 10"},
      {"tables/Color.csv", "00FF00", "00FFFF"},
      {"tables/People.csv", "4_42", "4_41"},
      {"tables/ClashEquip.csv", "\n", "\nsleeveR_up,null,sleeveR_down\n"},
  };
  BakeDoll();
  // Nothing has changed, so nothing is redone; a new picture further down can then come only from
  // its edit.
  EXPECT_EQ(BakeDoll().jobs_redone, 0);
  for (const auto& [file, from, to] : edits) {
    // Edits to the other files stay on disk, so the comparison is with the picture just before and
    // not with the first.
    const Bitmap before = Picture("card");
    Edit(file, from, to);
    ASSERT_THAT(BakeDoll().refusals, IsEmpty());
    EXPECT_FALSE(Picture("card").bytes == before.bytes) << file;
  }
}

TEST_F(BakeSkeletonsTest, RefusesMistakesAtTheirPlace) {
  const std::string sheer = "rig/garments/shirt/sheer.svg";
  const std::array<std::string, 5> cases[] = {
      {sheer, "id='sleeve'", "id='sleve'", ":3", "no slot shows a layer 'sleve'"},
      {sheer, "id='sleeve'", "id='arm'", ":", "'armL' belongs to outfit slot 1"},
      {sheer, "class='main'", "class='trim'", ":3", "class 'trim'"},
      {sheer, "#limb", "#leg", ":3", "nothing has the id 'leg'"},
      {sheer, "'.5'/>", "'.5'>", ":3", "was closed"},
      {sheer, "opacity", "x='900' opacity", ":3", "draws nothing"},
      {sheer, "'#00f'", "navy", ":2", "navy"},
      {"tables/DressUp.csv", ":red", ":green", ":2", "no colourway 'green'"},
      {"tables/DressUp.csv", "sheer:red", "lace:red", ":2", "no drawing"},
      {"rig/body.yaml", "10: forearm*", "10: wrist*", ":5", "no bone 'wristL'"},
      {"rig/pictures/cards.yaml", "person: 7", "person: 8", ":1", "People has no usable row 8"},
      {"rig/pictures/cards.yaml", "bend", "wave", ":1", "no animation 'wave'"},
  };
  for (const auto& [file, from, to, line, message] : cases) {
    Edit(file, from, to);
    // One mistake may lead to further refusals, hence Contains. The place can be that of the user
    // of a bad entry: an unknown bone in the weights is refused at the slot that names them.
    EXPECT_THAT(BakeDoll().refusals, Contains(AllOf(StartsWith(file + line), HasSubstr(message))));
    // Restores the file, so that the next case has its own mistake only.
    Write(file, kDoll.at(file));
  }
}

}  // namespace
}  // namespace glamlet
