/*
 * Draws one suit's card from its current offer and starts the unlock when a button or the card is
 * tapped. After a payment, Grant runs the Action from Celebration, which redraws the card and
 * starts PlayUnlock. That routine blocks taps, shows the burst and then opens GrowCutPanel. Init
 * runs again on the same cell whenever the book is refilled, so it sets the controls of every
 * offer anew.
 */
#include "progression/codex/ui_codex_people_item.h"

#include "foundation/prelude.h"
#include "progression/codex/suit_offer.h"
#include "progression/codex/ui_codex_data.h"
#include "progression/codex/ui_codex_detail_panel.h"
#include "progression/league/league_row.h"
#include "wardrobe/dress/suit.h"
#include "wardrobe/player/player_data.h"
#include "wardrobe/screens/suit_reward/grow_cut_panel.h"

namespace glamlet {
namespace {

constexpr float kUnlockSeconds = 1.2f;

}  // namespace

void UiCodexPeopleItem::OnCreate() {
  icon = Find<Image>("icon");
  lockNode = Find<Image>("lockNode");
  newNode = Find("newNode");
  effect = Find("effect_huanzhuang");
  showeffct = Find("effect_zhanshi");
  Bt_Ad = Find<Button>("adUnlockBtn");
  Bt_Aim = Find<Button>("diamondUnlockBtn");
  bt_pk = Find("PkUnlockBtn");
  Bt_Ad->OnClick(this, [this] { UnlockSuitByAdvert(id, Celebration()); });
  Bt_Aim->OnClick(this, [this] { UnlockSuitByDiamonds(id, Celebration()); });
  object().Get<Button>()->OnClick(this, &UiCodexPeopleItem::OnMonoClick);
}

void UiCodexPeopleItem::Init(int suit) {
  id = suit;
  const SuitOffer offer = OfferFor(id);
  const bool owned = offer == SuitOffer::kOwned;
  icon->SetSprite(SuitPicture(id));
  // Copies the sprite set just above, so these two lines must keep their order.
  lockNode->SetSprite(icon->sprite());
  lockNode->SetActive(!owned);
  newNode->SetActive(owned && UiCodexData::Instance().GetCodexData(id).isNew);
  showeffct->SetActive(owned);
  effect->SetActive(false);

  Bt_Ad->SetActive(offer == SuitOffer::kAdvert);
  Bt_Aim->SetActive(offer == SuitOffer::kDiamonds);
  Bt_Aim->Find<Text>("price")->SetNumber(SuitRow(id).Number);
  bt_pk->SetActive(offer == SuitOffer::kTrophies);
  if (offer != SuitOffer::kTrophies) return;
  bt_pk->Find<Text>("price")->SetNumber(SuitRow(id).Number);
  bt_pk->Find<Image>("icon")->SetSprite(LeagueSprite("icon_trophy_", PlayerData::TrophyCupLev));
  bt_pk->Find("ready")->SetActive(PlayerData::Trophy >= SuitRow(id).Number);
}

void UiCodexPeopleItem::PlayShowAnim() { object().Get<Animator>()->Play("UiCodexPeopleltem"); }

void UiCodexPeopleItem::OnMonoClick() {
  // A tap on a suit whose trophies suffice claims it and opens no details.
  if (UnlockSuitByTrophies(id, Celebration())) return;
  UiCodexDetailPanel::Ins().SetShow(id);
  // SetShow has just recorded an unlocked suit as seen, but nothing refills this cell, so its mark
  // is removed here.
  newNode->SetActive(false);
}

void UiCodexPeopleItem::OnUnlockCodex() {
  Init(id);
  StartRoutine(PlayUnlock());
}

Routine UiCodexPeopleItem::PlayUnlock() {
  blocks_input_ = true;
  UiManager::_instance->ShowNotClick(true);
  // Grant refills the book right after the celebration, and that Init switches the burst off.
  // Waiting a frame turns the burst on after the refill instead of before it.
  co_await NextFrame();
  effect->SetActive(true);
  co_await Seconds(kUnlockSeconds);
  GrowCutPanel::Ins().SetShow(id);
  effect->SetActive(false);
  LetTapsThrough();
}

// Also when the cell ends first: an advert may pay while the book is closing.
void UiCodexPeopleItem::LetTapsThrough() {
  // Both the end of PlayUnlock and OnDestroy come here. The exchange makes a second call do
  // nothing, so it cannot lift a block set by another cell.
  if (std::exchange(blocks_input_, false) && UiManager::_instance) {
    UiManager::_instance->ShowNotClick(false);
  }
}

}  // namespace glamlet
