/*
 * Shows one suit with its pieces, a hint and the buttons that fit its current offer. SetShow
 * stores the suit's id, which the handlers wired in Init read when tapped. A payment goes to the
 * unlock functions and comes back through OnUnlockCodex, which redraws from the saved state. The
 * dressing and trophies buttons instead close both this panel and the book.
 */
#include "progression/codex/ui_codex_detail_panel.h"

#include "foundation/prelude.h"
#include "progression/codex/suit_offer.h"
#include "progression/codex/ui_codex.h"
#include "progression/codex/ui_codex_data.h"
#include "progression/guide/ui_guide_mask.h"
#include "progression/main/ui_main.h"
#include "services/analytics/analytics_controller_client.h"
#include "wardrobe/avatar/image_item.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/dress/dress_enum_type.h"
#include "wardrobe/dress/suit.h"
#include "wardrobe/player/player_data.h"
#include "wardrobe/screens/suit_reward/grow_cut_panel.h"

namespace glamlet {
namespace {

bool OpenedFromMainScreen() { return GameOnlyTime::_instance->gametypeid == GameMode::kHome; }

std::string HintFor(int suit) {
  switch (OfferFor(suit)) {
    case SuitOffer::kAdvert:
      return Localisation::Text("codex_hint_advert");
    case SuitOffer::kDiamonds:
      return Localisation::Text("codex_hint_diamonds");
    case SuitOffer::kTrophies:
      // The pattern is looked up at run time, hence fmt::runtime. Its first argument is her
      // trophies and its second the number needed, such as 120 and 500.
      return fmt::format(fmt::runtime(Localisation::Text("codex_hint_trophies")),
                         PlayerData::Trophy, SuitRow(suit).Number);
    case SuitOffer::kOwned:
      return Localisation::Text("codex_hint_owned");
  }
  return {};
}

}  // namespace

void UiCodexDetailPanel::Init(Object& obj) {
  Panel::Init(obj);
  itemNode = Find("bg/itemNode");
  adUnlockBtn = Find<Button>("bg/adUnlockBtn");
  diamondUnlockBtn = Find<Button>("bg/diamondUnlockBtn");
  dressBtn = Find<Button>("bg/dressBtn");
  pkBtn = Find<Button>("bg/pkBtn");

  // Bound to the panel, so that an advert paying late does not call into a panel that is gone.
  const Action celebrate = Bind(this, &UiCodexDetailPanel::OnUnlockCodex);
  adUnlockBtn->OnClick(this, [this, celebrate] { UnlockSuitByAdvert(id, celebrate); });
  diamondUnlockBtn->OnClick(this, [this, celebrate] { UnlockSuitByDiamonds(id, celebrate); });
  dressBtn->OnClick(this, &UiCodexDetailPanel::OnDressClick);
  pkBtn->OnClick(this, &UiCodexDetailPanel::OnPkClick);
  Find<Button>("bg/closeBtn")->OnClick(this, &UiCodexDetailPanel::CloseWindow);
}

void UiCodexDetailPanel::SetShow(int suit) {
  Show();
  id = suit;
  UiCodexData::Instance().OnShowCodex(id);
  Find<Image>("bg/icon")->SetSprite(SuitPicture(id));
  Find<Text>("bg/name")->SetTerm(SuitRow(id).Name);
  ShowOffer();
  ShowPieces();
  UiGuideMask::Ins().Hide();
}

void UiCodexDetailPanel::ShowOffer() {
  const SuitOffer offer = OfferFor(id);
  adUnlockBtn->SetActive(offer == SuitOffer::kAdvert);
  diamondUnlockBtn->SetActive(offer == SuitOffer::kDiamonds);
  diamondUnlockBtn->Find<Text>("price")->SetNumber(SuitRow(id).Number);
  // Away from the main screen, a suit for trophies gets its hint but no button.
  pkBtn->SetActive(offer == SuitOffer::kTrophies && OpenedFromMainScreen());
  dressBtn->SetActive(offer == SuitOffer::kOwned);
  Find<Text>("bg/hint")->SetText(HintFor(id));
}

void UiCodexDetailPanel::ShowPieces() {
  const std::vector<int> pieces = SuitPieces(id);
  for (int i = 0; i < itemNode->child_count(); ++i) {
    const Ref<Object> cell = itemNode->child(i);
    // With four pieces in six cells, cells 4 and 5 are switched off and the check below skips
    // them, which keeps pieces[i] in range.
    cell->SetActive(i < std::ssize(pieces));
    if (!cell->active()) continue;
    ImageItem(*cell->Find("icon")).SetItem(pieces[i]);
    cell->Find("lock")->SetActive(!DressData::Instance().GetUnlockID(pieces[i]));
  }
}

void UiCodexDetailPanel::OnUnlockCodex() {
  GrowCutPanel::Ins().SetShow(id);
  // The suit is saved as owned by now, so this swaps the payment button for dressBtn.
  ShowOffer();
  ShowPieces();
}

void UiCodexDetailPanel::OnDressClick() {
  AnalyticsControllerClient::AnalyticsUiClick("quick dressup");
  UiMain::Ins().MainPoeple->DressBody(id);
  DressData::Instance().UpdateDressItemSelect();
  if (OpenedFromMainScreen()) UiMain::Ins().ClickDressUp();
  LeaveTheBook();
  LumoSDK::EventCenter::Broadcast(DressEnumType::PlayBodyDressAni);
  LumoSDK::EventCenter::Broadcast(DressEnumType::IsOneLiveEnd);
}

void UiCodexDetailPanel::OnPkClick() {
  AnalyticsControllerClient::AnalyticsUiClick("GoTo PK");
  UiMain::Ins().ClickLive();
  LeaveTheBook();
}

void UiCodexDetailPanel::LeaveTheBook() {
  Hide();
  // Without this the book would still cover the screen that was chosen. It goes at once, without
  // the closing animation of ClickHide.
  UiCodex::Ins().Hide();
}

}  // namespace glamlet
