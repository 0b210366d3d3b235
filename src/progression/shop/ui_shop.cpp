/*
 * Sells the suits of the shop table, with one ShopItem to a row in the table's order. SetShow
 * fills the items and scrolls to the row asked for. A purchase takes the diamonds, records the row
 * in PlayerData::hasshop, hands over the suit and redraws all the rows, since the smaller balance
 * may put others out of reach. The cross and the dress button both end in the overridden Hide,
 * which refreshes the dress selection and tells listeners before the panel goes.
 */
#include "progression/shop/ui_shop.h"

#include <algorithm>

#include "foundation/prelude.h"
#include "foundation/ui/ui_bubble.h"
#include "progression/codex/suit_offer.h"
#include "progression/shop/border_motion.h"
#include "progression/shop/wear_suit.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/dress/dress_enum_type.h"
#include "wardrobe/dress/suit.h"
#include "wardrobe/player/player_data.h"
#include "wardrobe/screens/suit_reward/grow_cut_panel.h"

namespace glamlet {
namespace {

constexpr float kFirstRowScroll = 610;
constexpr float kRowHeight = 730;
constexpr char kTermTooFewDiamonds[] = "555";
constexpr Vec2 kBubbleOffset{0, 200};
constexpr float kBubbleSeconds = 3;

const std::vector<DressShopExcelItem>& Rows() { return GlobalExcelData::dressShopExcelData->items; }

bool IsBought(const DressShopExcelItem& row) {
  return std::ranges::count(PlayerData::hasshop, row.id) > 0;
}

// The top row when there is no such one.
int RowToShow(int suit) {
  int found = 0;
  for (int i = 0; i < std::ssize(Rows()); ++i) {
    // Rows bought earlier are passed over, and if all are bought the search falls through to the
    // end.
    if (suit == UiShop::kFirstNotBought && !IsBought(Rows()[i])) return i;
    // A match does not end the loop, so of two rows with the same suit the later one counts.
    if (Rows()[i].PeopleID == suit) found = i;
  }
  return found;
}

}  // namespace

void UiShop::Init(Object& obj) {
  Panel::Init(obj);
  border = Find("UiRoot");
  content = Find("UiRoot/ScrollView/Viewport/Content");
  for (size_t i = 0; i < shopItems.size(); ++i) {
    shopItems[i].Init(*content->Find(std::to_string(i)));
    shopItems[i].Hide();
  }
  Find<Button>("UiRoot/Bt_Close")->OnClick(this, &UiShop::ClickHide);
}

void UiShop::SetShow(int needsetid) {
  Show();
  SetPanelFirst();
  // The shop opens without growing in, so a border that ShrinkBorder has taken to 0 must be set
  // back here or it would stay invisible.
  border->SetScale(1);
  UpdateItem();
  // The third row has index 2 and scrolls to 610 + 730 * 2 = 2070.
  content->placement().position.y = kFirstRowScroll + kRowHeight * RowToShow(needsetid);
}

void UiShop::UpdateItem() {
  // Fewer rows than items leave the rest hidden, as Init left them. A row too many would make at()
  // throw.
  for (size_t i = 0; i < Rows().size(); ++i) shopItems.at(i).SetShow(Rows()[i]);
}

void UiShop::ClickHide() { ShrinkBorder(border).Then(this, &UiShop::Hide); }

void UiShop::Hide() {
  DressData::Instance().UpdateDressItemSelect();
  LumoSDK::EventCenter::Broadcast(DressEnumType::IsOneLiveEnd);
  Panel::Hide();
}

void UiShop::ShopItem::Init(Object& obj) {
  UiItemBase::Init(obj);
  bt_buy = Find<Button>("Bt_Buy");
  bt_nobuy = Find<Button>("Bt_NoBuy");
  bt_dress = Find<Button>("Bt_Dress");
  bt_buy->OnClick(this, &ShopItem::ClickBuy);
  bt_nobuy->OnClick(this, &ShopItem::Clicknobuy);
  bt_dress->OnClick(this, &ShopItem::ClickDress);
}

void UiShop::ShopItem::SetShow(const DressShopExcelItem& row) {
  Show();
  // This points into the table and copies nothing, so the row must stay where it is for as long as
  // the item may be tapped.
  m_DressShopExcelItem = &row;
  Find<Image>("icon")->SetSprite(SuitPicture(row.PeopleID));
  Find<Text>("text")->SetTerm(row.NameID);
  bt_buy->Find<Text>("text")->SetNumber(row.Price);
  bt_nobuy->Find<Text>("text")->SetNumber(row.Price);

  const bool bought = IsBought(row);
  const bool affordable = PlayerData::Diamond >= row.Price;
  Find("Mask")->SetActive(bought);
  Find("geticon")->SetActive(bought);
  // Exactly one of the three buttons is active. A balance equal to the price is enough to buy.
  bt_dress->SetActive(bought);
  bt_buy->SetActive(!bought && affordable);
  bt_nobuy->SetActive(!bought && !affordable);
}

void UiShop::ShopItem::ClickBuy() {
  const DressShopExcelItem& row = *m_DressShopExcelItem;
  GrowCutPanel::Ins().SetShow(row.PeopleID);
  // The balance is not checked again, because the button shows only on rows she can afford. That
  // holds only while each purchase ends in UpdateItem, which must come after the payment and the
  // entry in hasshop, as it reads both.
  PlayerData::CostDiamond(row.Price);
  PlayerData::hasshop.push_back(row.id);
  GiveSuit(row.PeopleID);
  Ins().UpdateItem();
}

void UiShop::ShopItem::Clicknobuy() {
  UiBubble& bubbles = UiBubble::Ins();
  // PlayBubble is given a local position. Placing `checkpos` at the button's world position and
  // reading back its local one does the conversion.
  bubbles.checkpos->SetWorldPosition(bt_nobuy->object().world_position());
  bubbles.PlayBubble(kTermTooFewDiamonds, bubbles.checkpos->local_position() + kBubbleOffset,
                     ArrowSide::kRight, kBubbleSeconds, /*rotate=*/0, Speaker::kGuide);
}

void UiShop::ShopItem::ClickDress() {
  ShrinkBorder(Ins().border).Then(this, [suit = m_DressShopExcelItem->PeopleID] {
    WearSuit(suit);
    Ins().Hide();
  });
}

}  // namespace glamlet
