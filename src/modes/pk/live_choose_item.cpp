/*
 * Connects a card to UiLive, reporting a tap by the card's index and offering the apply button
 * when the card is selected.
 */
#include "modes/pk/live_choose_item.h"

#include "engine/ui/button.h"
#include "modes/pk/ui_live.h"
#include "services/analytics/analytics_controller_client.h"

namespace glamlet {

LiveChooseItem::LiveChooseItem(Object& ts, int PosIndex)
    : OptionCard(ts, PosIndex), Bt_Apple(ts.Find<Button>("Bt_Apple")) {
  Bt_Apple->OnClick(this, &LiveChooseItem::ClickAply);
}

void LiveChooseItem::SetSelect(bool select) {
  OptionCard::SetSelect(select);
  Bt_Apple->SetActive(select);
}

void LiveChooseItem::ClickChoose() { UiLive::Ins().SetChooseIndex(index); }

void LiveChooseItem::ClickAply() {
  // Stands before the report, so a tap after the final pick is neither counted nor applied.
  if (UiLive::Ins().pick_is_final()) return;
  AnalyticsControllerClient::AnalyticsUiClick("apply");
  Bt_Apple->SetActive(false);
  UiLive::Ins().ApplyPick();
}

}  // namespace glamlet
