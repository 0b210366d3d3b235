/*
 * Tests how looks are parsed, saved, scored, offered and drawn at random, and how the character is
 * framed. CharacterTest's SetUp builds her and hands her to the DressData singleton, so dressing
 * her_ changes what data_ scores. Most expected numbers come from GivenSmallTables, which replaces
 * the game's tables after she has been built from them.
 */
#include <gmock/gmock.h>

#include "character_test.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas_group.h"
#include "foundation/tables/global_excel_data.h"
#include "wardrobe/dress/dress_tools.h"

namespace glamlet {
namespace {

using enum BigEquipType;
using testing::ElementsAre;

TEST(LookTest, KeepsItsOrderAndRefusesMalformedText) {
  EXPECT_EQ(ParseLook("13_-1&1_2"), (Look{{Wings, kNoItem}, {Body, 2}}));
  // In turn: empty, a trailing separator, a slot without an item, an item that is no number, and a
  // slot given twice.
  for (const char* text : {"", "1_2&", "1", "1_x", "1_2&1_3"}) {
    EXPECT_THROW(ParseLook(text), Error) << text;
  }
}

class DressDataTest : public CharacterTest {
 protected:
  static DressUpExcelItem Item(int id, BigEquipType slot, int score, int lock = 0, int show = 1) {
    return {.id = id,
            .SlotID = static_cast<int>(slot),
            .UnlockType = lock,
            .Score = score,
            .Show = show};
  }

  // A wardrobe small enough to work out by hand.
  static void GivenSmallTables() {
    // Hair 22 is locked and hair 23 is not to be shown. Pieces outside these rows, such as body 2,
    // add nothing to a score.
    GlobalExcelData::dressUpExcelData.Load(
        {Item(21, Hair, 10), Item(22, Hair, 15, 1), Item(23, Hair, 0, 0, 0), Item(61, Dress, 20)});
    GlobalExcelData::liveQuestExcelData.Load({{.id = 1, .DressupID = "2_61_22", .Request = 35}});
    GlobalExcelData::oOTDExcelData.Load(
        {{.id = 1, .DressupID = "23"}, {.id = 7, .DressupID = "21_61"}});
    GlobalExcelData::collectionPeopleExcelData.Load({{.id = 101, .DressUp = "22_-1_61"}});
  }

  std::vector<int> OfferedHair(DressPanelType mode) {
    // The mode is set first, because the lists are ordered for it when they are built.
    data_.PanelType = mode;
    data_.InitDressItemUIData();
    std::vector<int> ids;
    for (const auto* item : data_.DressItemDataDic.at(Hair)) ids.push_back(item->id);
    return ids;
  }

  DressData& data_ = DressData::Instance();
};

TEST_F(DressDataTest, OnlyASavedLookAndTheUnlockedItemsReachTheNextRun) {
  her_->TakeOn(40021, true);
  // Init reads the saved look, so the piece just put on without saving is not in it.
  data_.Init();
  EXPECT_EQ(data_.MainBodyDataDic, LookOf(kPlayer));

  data_.SaveDressBody();
  // A second object that loads from the same store plays the part of the next start.
  DressData next_run;
  next_run.Init();
  EXPECT_EQ(next_run.MainBodyDataDic, her_->GetSpineDressData());

  GivenSmallTables();
  data_.PutUnlockID(61);
  data_.SaveSuitID(101);
  next_run.Init();
  // Suit 101 is "22_-1_61": 61 is already unlocked and is not added twice, and -1 stands for an
  // empty slot and is skipped.
  EXPECT_THAT(next_run.UnlockList, ElementsAre(61, 22));
}

TEST_F(DressDataTest, ScoresWhatIsWornWithABonusForTheTheme) {
  GivenSmallTables();
  her_->spineData.InitBodyData("1_2&2_21&6_61&7_-1");
  EXPECT_TRUE(data_.isGameOver());
  // 21 and 61 score 10 + 20, and 61 is in the level's theme, which adds 5. The sum just reaches
  // the request of 35, which is enough.
  EXPECT_EQ(data_.score, 35);
  data_.GetDressFans();
  EXPECT_EQ(data_.fansNum, 6);

  // The first day's theme holds only 23, which she does not wear, so there is no bonus. On the
  // later date both 21 and 61 match, giving 30 + 2 * 5.
  EXPECT_EQ(data_.isOotdSource(), 30);
  WallClock::Set({2026, 3, 13});
  EXPECT_EQ(data_.isOotdSource(), 40);

  her_->spineData.PutDressIDForType(Hair, 23);
  // Hair 23 scores 0, which leaves 20 + 5, below 35.
  EXPECT_FALSE(data_.isGameOver());
}

TEST_F(DressDataTest, OffersTheThemesItemsFirst) {
  GivenSmallTables();
  // The list keeps 23 although its Show is 0; the themes only move their own pieces to the front.
  EXPECT_THAT(OfferedHair(DressPanelType::Normal), ElementsAre(21, 22, 23));
  EXPECT_THAT(OfferedHair(DressPanelType::OneLive), ElementsAre(22, 21, 23));
  EXPECT_THAT(OfferedHair(DressPanelType::Ootd), ElementsAre(23, 21, 22));
}

TEST_F(DressDataTest, RandomLooksAreWholeOutfitsOfWhatSheOwns) {
  std::set<bool> with_wings;
  for (int i = 0; i < 300; ++i) {
    data_.RandomBodyData();
    const Look& look = her_->GetSpineDressData();
    ASSERT_TRUE(IsDressed(look) && look.at(Body) != kNoItem && look.at(Shoes) != kNoItem);
    with_wings.insert(look.at(Wings) != kNoItem);
  }
  // Both values turned up, so wings are worn in some looks and left out in others.
  EXPECT_EQ(with_wings.size(), 2u);

  GivenSmallTables();
  const auto drawn_hair = [&] {
    std::set<int> drawn;
    for (int i = 0; i < 50; ++i) drawn.insert(data_.RandomBodyData(Hair, false));
    return drawn;
  };
  // 22 is locked and 23 is not shown, which leaves one candidate. Unlocking both adds only 22,
  // because a piece with Show 0 is not drawn even when she owns it.
  EXPECT_THAT(drawn_hair(), ElementsAre(21));
  data_.PutUnlockID(22);
  data_.PutUnlockID(23);
  EXPECT_THAT(drawn_hair(), ElementsAre(21, 22));
  // The small tables have no shoes, so the slot stays empty.
  EXPECT_EQ(data_.RandomLook(13).at(Shoes), kNoItem);
}

using DressToolsTest = CharacterTest;

TEST_F(DressToolsTest, FramesHerForTheScreensHeight) {
  const struct {
    int height;
    Framing framing;
    float y, scale;
    bool calls_back;
  } cases[] = {{1920, Framing::kFullBody, 250, 0.8666666f, true},
               {2400, Framing::kFullBody, 490, 0.8666666f, true},
               {2400, Framing::kNormal, 0, 1, true},
               {2400, Framing::kCloseUp, -20, 1.5f, true},
               {2400, Framing::kReset, 0, 1, false}};
  for (const auto& [height, framing, y, scale, calls_back] : cases) {
    Screen::SetSize({1080, height});
    bool called = false;
    DressTools::PlayMainBodyScale(framing, [&] { called = true; });
    RunFor(0.6);
    EXPECT_FLOAT_EQ(her_->trans->local_position().y, y);
    EXPECT_FLOAT_EQ(her_->trans->scale().x, scale);
    EXPECT_EQ(called, calls_back);
  }
}

TEST_F(DressToolsTest, OneArrowBlinksAtATimeUnlessItIsDestroyed) {
  const auto first = her_->trans->AddChild("First")->Add<CanvasGroup>();
  const auto second = her_->trans->AddChild("Second")->Add<CanvasGroup>();
  DressTools::PlayArrowAni(*first);
  DressTools::PlayArrowAni(*second);
  RunFor(0.25);
  EXPECT_NEAR(first->alpha(), 0.5, 0.05);
  // The second request is ignored while the first arrow blinks.
  EXPECT_EQ(second->alpha(), 1);

  // Destroying the blinking arrow must free the turn, or the second would stay at 1.
  first->object().Destroy();
  DressTools::PlayArrowAni(*second);
  RunFor(1.1);
  EXPECT_EQ(second->alpha(), 0);
}

}  // namespace
}  // namespace glamlet
