/*
 * Plays the dressing room through its buttons and cells, and checks the look, the wallet and the
 * panels that follow. Worn() is what she has on now, while MainBodyDataDic is the look the game
 * keeps for her; many tests turn on the difference between the two. Tables are edited before
 * Enter, so that the room is built from the changed rows, and Play lets animations and adverts run
 * on between taps.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/input.h"
#include "foundation/app/game_main.h"
#include "wardrobe/player/fitment_ad_data.h"
#include "wardrobe/screens/dress_room/room_rules.h"
#include "wardrobe/screens/room_test.h"
#include "wardrobe/screens/spare/affirm_panel.h"
#include "wardrobe/screens/spare/new_dress_panel.h"

namespace glamlet {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;
using enum DressPanelType;

class DressRoom : public RoomTest {
 protected:
  void SetUp() override { Arrive(); }

  static Texts Controls() {
    Texts shown;
    for (const char* column : {"DressPanel/leftPanel", "DressPanel/rightPanel"}) {
      for (const Ref<Object>& control : At(column)->Children()) {
        // Hidden controls stay in the columns as inactive objects, so being a child is not enough.
        if (control->active()) shown.push_back(control->name());
      }
    }
    return shown;
  }

  // Leaves out what she already wears, because a click on that would take it off.
  static const Item& FreeItem(BigEquipType slot) {
    return ItemWhere([slot](const Item& item) {
      return SlotOf(item.id) == slot && item.UnlockType == 0 && Worn().at(slot) != item.id;
    });
  }
};

TEST_F(DressRoom, EachModeShowsItsOwnControls) {
  const struct {
    DressPanelType mode;
    int visits;
    Texts controls;
  } cases[] = {
      {Normal, 0, {"Bt_TuJian", "resetBtn", "unsaveBtn"}},
      {Normal, 1, {"backBtn", "Bt_TuJian", "photoBtn", "randomBtn", "resetBtn", "saveBtn"}},
      {OneLive, 0, {"backBtn", "Bt_TuJian", "SourceRoot", "coinItem", "resetBtn", "pkBtn"}},
      {Ootd, 0, {"backBtn", "resetBtn", "ootdBtn"}},
  };
  for (const auto& [mode, visits, controls] : cases) {
    PlayerData::BeginPlayNub = visits;
    Enter(mode);
    EXPECT_THAT(Controls(), UnorderedElementsAreArray(controls));
    EXPECT_EQ(At(kCells)->child_count(), std::ssize(GlobalExcelData::colorExcelData->items));
    DressPanel::Ins().ReturnToMain();
  }
}

TEST_F(DressRoom, BackAsksAndThenDropsWhatWasNotSaved) {
  const Look before = Worn();
  Enter(Normal);
  const int glasses = FreeItem(BigEquipType::Glasses).id;
  Click(glasses);
  Click(glasses);
  EXPECT_EQ(Worn(), before) << "a second tap takes it off";
  Wear(glasses);

  Tap("DressPanel/leftPanel/backBtn");
  Play(0.5);
  // This answer keeps her in the room with the unsaved glasses on; the next way out drops them.
  Tap("UiTip/bt_ok");
  Play(0.5);
  EXPECT_EQ(Worn().at(BigEquipType::Glasses), glasses);
  LeaveByBackButton();
  EXPECT_FALSE(IsActive("DressPanel"));
  EXPECT_EQ(Worn(), before);
}

TEST_F(DressRoom, LeavingAShowGivesHerOwnLookBack) {
  Data().GetSpine().TakeOn(FreeItem(BigEquipType::Wings).id, true);
  Data().SaveDressBody();
  const Look own = Worn();
  Enter(Ootd);
  // The show replaces the kept look as well as the worn one, so leaving has to restore both.
  EXPECT_EQ(Data().MainBodyDataDic.at(BigEquipType::Wings), kNoItem);
  LeaveByBackButton();
  EXPECT_EQ(Worn(), own);
  EXPECT_EQ(Data().MainBodyDataDic, own);
}

TEST_F(DressRoom, AnAdvertPaysThePieceItWasAskedForWhateverBecameOfTheCell) {
  Enter(Normal);
  const int rebound = LockedItem().id;
  Click(rebound);
  const Look before = Worn();
  // Another tab, whichever it is, takes over the cells while the advert still runs. The reward
  // must therefore go by the item asked for and not by what the cell holds at the end.
  OpenTab(SlotOf(rebound) == BigEquipType::Dress ? BigEquipType::Hair : BigEquipType::Dress);
  Play(3);
  EXPECT_THAT(Data().UnlockList, ElementsAre(rebound));
  // The piece is unlocked but not put on, since its cell has moved on.
  EXPECT_EQ(Worn(), before);

  // The first piece is left out because its UnlockType in the table is still 1 although she now
  // owns it.
  const int destroyed =
      ItemWhere([&](const Item& item) { return item.UnlockType == 1 && item.id != rebound; }).id;
  Click(destroyed);
  // Leaves the room before the advert ends, so the reward arrives when the panel is closed.
  DressPanel::Ins().ReturnToMain();
  Play(3);
  EXPECT_THAT(Data().UnlockList, ElementsAre(rebound, destroyed));
}

TEST_F(DressRoom, ALockStaysAfterASkippedAdvertAndIsGoneWithAdvertsOff) {
  Enter(Normal);
  const int item = LockedItem().id;
  desktop().adverts.SetEnding(AdvertEnding::kSkip);
  Click(item);
  Play(3);
  EXPECT_TRUE(CellOf(item)->Find("ad")->active());
  EXPECT_NE(Worn().at(SlotOf(item)), item);

  GameMain::_instance->_isLoadMovie = false;
  // Going by way of another tab has the item's cell filled again, now with adverts off.
  OpenTab(BigEquipType::Body);
  Click(item);
  // No time is played after the click, so no advert can have come in between.
  EXPECT_EQ(Worn().at(SlotOf(item)), item);
}

TEST_F(DressRoom, HiddenCellsLeaveNoGapAndSpareOnesAreUsedAgain) {
  const int hidden = FreeItem(BigEquipType::Hair).id;
  Edit(GlobalExcelData::dressUpExcelData, [&](Item& item) { item.Show = item.id != hidden; });
  Enter(Normal);
  const Vec2 first_place = At(kCells)->child(0)->local_position();
  const Vec2 second_place = At(kCells)->child(1)->local_position();
  EXPECT_FALSE(CellOf(hidden)->active());
  Play(0.1);
  auto shown = At(kCells)->Children();
  // Drops the inactive cells, so that the first two left are the ones she sees, and these must
  // stand in the first two places.
  std::erase_if(shown, [](const Ref<Object>& cell) { return !cell->active(); });
  EXPECT_EQ(shown[0]->local_position(), first_place);
  EXPECT_EQ(shown[1]->local_position(), second_place);

  // Keeps the objects themselves: coming back to the tab must show these same cells and not new
  // ones.
  const auto cells = At(kCells)->Children();
  OpenTab(BigEquipType::Body);
  EXPECT_LT(At(kCells)->child_count(), std::ssize(cells));
  OpenTab(BigEquipType::Hair);
  EXPECT_THAT(At(kCells)->Children(), UnorderedElementsAreArray(cells));
}

TEST_F(DressRoom, TheWheelScrollsTheTrayAndANewTabStartsAtTheTop) {
  Enter(Normal);
  OpenTab(BigEquipType::Dress);
  Play(1);
  Input::Wheel({540, 200}, -2);
  Play(1);
  // Turning the wheel down moves the content up, which raises y.
  EXPECT_GT(At(kCells)->anchored_position().y, 100);
  OpenTab(BigEquipType::Hair);
  Play(0.5);
  // If the scroll position stayed, the new tab would open with its first cells out of sight.
  EXPECT_EQ(At(kCells)->anchored_position().y, 0);
}

TEST_F(DressRoom, TheShowsListTheirOwnPiecesFirstAndShuffleTheRest) {
  // Sized in full at once, since offered keeps pointers to the rows and a growing vector would
  // move them.
  std::vector<Item> rows(20);
  std::vector<const Item*> offered;
  for (int i = 0; i < 20; ++i) {
    rows[i].id = i;
    // Pieces 5 and 9 get type 2; of the others the even ones are free and the odd ones have type
    // 1.
    rows[i].UnlockType = i == 5 || i == 9 ? 2 : i % 2;
    offered.push_back(&rows[i]);
  }
  Edit(GlobalExcelData::liveQuestExcelData, [](auto& level) { level.DressupID = "12_9"; });
  const auto first = [&](DressPanelType mode, int count) {
    const std::vector<int> all = ArrangeItems(offered, mode);
    EXPECT_EQ(all.size(), offered.size());
    return std::vector(all.begin(), all.begin() + count);
  };
  EXPECT_THAT(first(Normal, 4), ElementsAre(0, 1, 2, 3));
  // The theme's pieces come first in the order they were offered, so 9 is before 12 although the
  // theme names 12 first. Then comes 5, the other piece of type 2.
  EXPECT_THAT(first(OneLive, 3), ElementsAre(9, 12, 5));
  EXPECT_THAT(first(Ootd, 2), ElementsAre(5, 9));
  // Two shuffles of the many remaining pieces are very unlikely to agree.
  EXPECT_NE(first(OneLive, 20), first(OneLive, 20));
}

TEST_F(DressRoom, OnlyGroupAIsShownTheThemeOfTheDay) {
  const int item = ItemWhere([](const Item& row) { return DressData::isOOtdDress(row.id); }).id;
  Enter(Ootd);
  for (const std::string group : {"A", "B"}) {
    FitmentADData::Instance().SetPlayerAB(group);
    // The heart is set when a cell is filled, so the tab is changed after each new group.
    OpenTab(BigEquipType::Body);
    EXPECT_EQ(CellOf(item)->Find("heart")->active(), group == "A");
  }
}

TEST_F(DressRoom, TheSoloShowWaitsForAPassingLookAndItsBoxPaysOnce) {
  const int wings = FreeItem(BigEquipType::Wings).id;
  // Theme "0" matches nothing she wears, so this is her score without a bonus.
  const int plain_score = DressTheme("0").Score(Worn());
  Edit(GlobalExcelData::liveQuestExcelData, [&](auto& level) {
    level.DressupID = std::to_string(wings);
    // Her present look is one point short, and the themed wings lift it over both limits.
    level.Request = level.Complete = plain_score + 1;
    level.Reward = 35;
  });
  const int diamonds = PlayerData::Diamond;
  Enter(OneLive);
  Tap("DressPanel/rightPanel/pkBtn");
  Play(1);
  // With too low a score the button only brings up a hint, and the show does not load.
  EXPECT_TRUE(IsActive("UiBubble/GuideBubbleItem"));
  EXPECT_FALSE(IsActive("LoadingPanel"));

  for (int taps = 0; taps < 3; ++taps) {  // On, off and on again.
    Click(wings);
    Play(5);
    // The reward comes with the first tap, and reaching the mark again on the third adds nothing.
    EXPECT_EQ(PlayerData::Diamond, diamonds + 35);
  }
  const auto gauge = At("DressPanel/leftPanel/SourceRoot/sourceslin")->Get<Image>();
  EXPECT_EQ(gauge->fill(), 1);
  Tap("DressPanel/rightPanel/resetBtn");
  EXPECT_EQ(gauge->fill(), 0);

  // The reset took the wings off, so this click puts them on again for the button to let her pass.
  Click(wings);
  Tap("DressPanel/rightPanel/pkBtn");
  Play(kTransitionSeconds);
  EXPECT_FALSE(IsActive("DressPanel"));
  EXPECT_EQ(Data().MainBodyDataDic.at(BigEquipType::Wings), wings);
  EXPECT_GT(Data().score, plain_score);
}

TEST_F(DressRoom, TheOutfitOfTheDayMustScoreAboveFifty) {
  const int hair = Worn().at(BigEquipType::Hair);
  // No piece matches "0", so there is no bonus. With all other scores at 0 the total is exactly
  // that of her hair.
  Edit(GlobalExcelData::oOTDExcelData, [](auto& day) { day.DressupID = "0"; });
  for (const int score : {50, 51}) {
    Edit(GlobalExcelData::dressUpExcelData,
         [&](Item& item) { item.Score = item.id == hair ? score : 0; });
    Enter(Ootd);
    Tap("DressPanel/rightPanel/ootdBtn");
    Play(1);
    // The score is recorded even when it is too low to go on.
    EXPECT_EQ(PlayerData::GetDayDressSource1, score);
    EXPECT_EQ(IsActive("OOTDCutPanel"), score == 51);
    DressPanel::Ins().Hide();
  }
}

TEST_F(DressRoom, TheOfferTakesExactlyThePriceAndDecliningUndoesTheTryOn) {
  const Item& item = ItemWhere([](const Item& row) { return row.Cost > 0; });
  const Look before = Worn();
  // Sets the wallet, tries the piece on and opens the offer, with the earlier look as the one to
  // return to.
  const auto offer_and_tap = [&](int diamonds, const std::string& button) {
    PlayerData::Diamond = diamonds;
    Data().GetSpine().TakeOn(item.id, false);
    AffirmPanel::Ins().SetShow(item.id, before);
    Play(0.6);
    Tap("AffirmPanel/panel/ItemScroll/bg/" + button);
    Play(0.6);
  };
  offer_and_tap(item.Cost - 1, "goldBtn");
  // One diamond short, the purchase is refused and the offer stays open.
  EXPECT_TRUE(IsActive("AffirmPanel"));
  // She could pay this time, so only the button decides that the piece goes back and stays locked.
  offer_and_tap(item.Cost, "clsoeBtn");
  EXPECT_EQ(Worn(), before);
  EXPECT_FALSE(Data().GetUnlockID(item.id));

  offer_and_tap(item.Cost, "goldBtn");
  EXPECT_FALSE(IsActive("AffirmPanel"));
  EXPECT_EQ(PlayerData::Diamond, 0);
  EXPECT_EQ(Worn().at(SlotOf(item.id)), item.id);
  EXPECT_TRUE(Data().GetUnlockID(item.id));
}

TEST_F(DressRoom, ThePlainerRoomPutsAPieceBackOnAfterAnotherPushedItOut) {
  NewDressPanel::Ins().SetShow();
  Play(1);
  Tap("NewDressPanel/DressType/Viewport/Content/TypeItem3");
  std::vector<int> shirts;
  // The last tap is the second on cell 1, but the shirt from cell 2 has replaced the first one by
  // then. It must put the first shirt on again and not count as taking it off.
  for (const std::string cell : {"1", "2", "1"}) {
    Step();
    Tap("NewDressPanel/ItemScroll/Viewport/Content/DressItem" + cell);
    shirts.push_back(Worn().at(BigEquipType::Shirt));
  }
  EXPECT_NE(shirts[0], shirts[1]);
  EXPECT_EQ(shirts[0], shirts[2]);
  const auto main_buttons = At("UiMain/Bt_Order")->Get<CanvasGroup>();
  // The main screen stays active behind this room with its buttons faded out; saving brings them
  // back.
  EXPECT_EQ(main_buttons->alpha(), 0);
  EXPECT_TRUE(IsActive("UiMain/peopleroot/podium"));

  Tap("NewDressPanel/saveBtn");
  Play(1);
  EXPECT_EQ(main_buttons->alpha(), 1);
  EXPECT_FALSE(IsActive("NewDressPanel") || IsActive("UiMain/peopleroot/podium"));
  EXPECT_EQ(Data().MainBodyDataDic.at(BigEquipType::Shirt), shirts[0]);
}

}  // namespace
}  // namespace glamlet
