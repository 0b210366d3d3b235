/*
 * Checks that pieces and suits unlocked in the book, its close-up or an advert reach the save and
 * the cards, even when the panel that began the unlock has closed. Each test starts from an open
 * book, and both panels are singletons reached through Ins(). Buttons are clicked directly, and
 * where an advert has to end, game time is played before the result is read.
 */
#include "progression/codex/ui_codex.h"

#include "engine/ui/text.h"
#include "foundation/app/game_only_time.h"
#include "progression/codex/ui_codex_data.h"
#include "progression/codex/ui_codex_detail_panel.h"
#include "wardrobe/dress/dress_theme.h"
#include "wardrobe/dress/suit.h"
#include "wardrobe/screens/room_test.h"

namespace glamlet {
namespace {

using testing::ElementsAre;

// The first and the third suit of the first page.
constexpr int kDiamondSuit = 117;
constexpr int kAdvertSuit = 101;

class UiCodexTest : public RoomTest {
 protected:
  void SetUp() override {
    Arrive();
    UiCodex::Ins().SetShow();
  }

  // Places count from zero on the first page, so Cell(0) is the card of kDiamondSuit and Cell(2)
  // that of kAdvertSuit.
  static Ref<Object> Cell(int place) { return UiCodex::Ins().showViewCont->child(0)->child(place); }
  static void ClickInDetail(int suit, const std::string& button) {
    UiCodexDetailPanel::Ins().SetShow(suit);
    At("UiCodexDetailPanel/bg/" + button)->Get<Button>()->Click();
  }
};

TEST_F(UiCodexTest, EmptySlotsInASuitsListAreSkipped) {
  // Every suit gets this list, and its -1 entries must take neither a place in UnlockList nor a
  // visible cell.
  Edit(GlobalExcelData::collectionPeopleExcelData,
       [](auto& suit) { suit.DressUp = "-1_20022_-1_40081"; });
  ClickInDetail(kDiamondSuit, "diamondUnlockBtn");
  EXPECT_THAT(Data().UnlockList, ElementsAre(20022, 40081));
  const auto cells = At("UiCodexDetailPanel/bg/itemNode")->Children();
  EXPECT_EQ(std::ranges::count_if(cells, [](const auto& cell) { return cell->active(); }), 2);
  // The second cell belongs to 40081, the second real piece, and not to the second entry of the
  // list.
  EXPECT_FALSE(cells[1]->Find("lock")->active());
}

TEST_F(UiCodexTest, AnAdvertPaysItsSuitEvenAfterTheBookHasGone) {
  Cell(2)->Find<Button>("adUnlockBtn")->Click();
  UiCodex::Ins().Hide();
  Play(3);
  EXPECT_TRUE(UiCodexData::Instance().GetCodexData(kAdvertSuit).isUnlock);
  EXPECT_EQ(Data().UnlockList, SuitPieces(kAdvertSuit));
  EXPECT_FALSE(UiCodex::Loaded());
  EXPECT_FALSE(UiManager::_instance->blocks_input());
}

TEST_F(UiCodexTest, AnAdvertThatPaysAfterTheCloseUpHasGoneStillUnlocksTheCard) {
  ClickInDetail(kAdvertSuit, "adUnlockBtn");
  UiCodexDetailPanel::Ins().Hide();
  Play(3);
  EXPECT_FALSE(Cell(2)->Find("lockNode")->active());
  EXPECT_FALSE(Cell(2)->Find("adUnlockBtn")->active());
}

// The level asks for exactly the score that the suit's look earns, so reaching the request has to
// be enough to pass.
TEST_F(UiCodexTest, ASuitThatPassesTheSoloLevelLightsItsButton) {
  Edit(GlobalExcelData::liveQuestExcelData, [](auto& level) {
    level.DressupID = SuitRow(kDiamondSuit).DressUp;
    level.Request = DressTheme(level.DressupID).Score(LookOf(kDiamondSuit));
  });
  Enter(DressPanelType::OneLive);
  GameOnlyTime::_instance->ChangeGameTypeId(GameMode::kSolo);
  const Ref<Image> go_live = At("DressPanel/rightPanel/pkBtn")->Get<Image>();
  // Without this the last check would prove nothing, as a button that never was grey has no
  // material either.
  ASSERT_NE(go_live->material(), nullptr) << "it starts grey";
  ClickInDetail(kDiamondSuit, "dressBtn");
  EXPECT_EQ(go_live->material(), nullptr);
}

// An unlock blocks input while it runs. Were the block to outlive the book, no later tap would get
// through.
TEST_F(UiCodexTest, ClosingInTheMiddleOfAnUnlockLetsTapsThroughAgain) {
  Cell(0)->Find<Button>("diamondUnlockBtn")->Click();
  ASSERT_TRUE(UiManager::_instance->blocks_input());
  UiCodex::Ins().Hide();
  EXPECT_FALSE(UiManager::_instance->blocks_input());
}

TEST_F(UiCodexTest, LeafingTurnsBackAtEitherEnd) {
  std::string pages;
  for (int turn = 0; turn < 9; ++turn) {
    UiCodex::Ins().OnChangeNextPage();
    RunFor(0.4);
    pages += At("UiCodex/bg/showViewNode/pageNode/pageTxt")->Get<Text>()->text().front();
  }
  // From page 1 of five, nine turns show 2 3 4 5, then 4 3 2 1, then 2 again. One character a page
  // is enough, as the numbers have one digit.
  EXPECT_EQ(pages, "234543212");
}

}  // namespace
}  // namespace glamlet
