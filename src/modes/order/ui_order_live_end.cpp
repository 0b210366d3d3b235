/*
 * Shows what an order earned, pays it once the player collects, and leads back to the map. Collect
 * hands ReturnToMap to PayOut as the step that follows the payment. The advance to the next order
 * is prepared in Collect but carried out in ReturnToMap, with count_order_ holding it in between.
 */
#include "modes/order/ui_order_live_end.h"

#include "foundation/app/dues.h"
#include "foundation/prelude.h"
#include "foundation/ui/load_spine_panel.h"
#include "foundation/ui/ui_bubble.h"
#include "foundation/ui/ui_comm_bg.h"
#include "modes/order/ui_order.h"
#include "modes/order/ui_order_live.h"
#include "services/analytics/analytics_controller_client.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {

void UiOrderLiveEnd::Init(Object& obj) {
  Panel::Init(obj);
  layout_.Init(obj);
  layout_.OnCollect(this, &UiOrderLiveEnd::Collect);
  for (int i = 0; i < kOrderStarCount; ++i) {
    stararr[i] = Find(fmt::format("HeadRoot/starbg{}/star", i));
  }
}

void UiOrderLiveEnd::SetShow(int star, int roleid, std::span<const int> dresss, int curcase) {
  Show();
  // Ends a celebration that is still running from an earlier showing, before a new one starts
  // below.
  StopRoutines();
  AnalyticsControllerClient::AnalyticsGameEnd(kOrderMode, curcase, star, 0);
  UiBubble::Ins().Hide();
  for (int i = 0; i < kOrderStarCount; ++i) stararr[i]->SetActive(i < star);
  layout_.ShowDressed(roleid, dresss);
  SoundHelper::PlayEffect("level_WIN");
  addnub = layout_.OfferDiamonds(OrderDiamonds(star));
  StartRoutine(playheartani());
}

void UiOrderLiveEnd::Collect() {
  layout_.HideOffer();
  StopRoutines();
  SoundHelper::Ins().PlayBackSound();
  count_order_ = Dues::Owe([] { ++PlayerData::OrderLevel; });
  layout_.PayOut(addnub, Bind(this, &UiOrderLiveEnd::ReturnToMap), kOrderMode);
}

void UiOrderLiveEnd::ReturnToMap() {
  // Comes first, so that OrderLevel is already raised when UiOrder::Enter runs.
  count_order_();
  UiCommBg::Ins().SetDefault();
  UiOrderLive::Ins().Hide();
  // The exchange of this panel for the map is left to the loading screen, which gets it as a
  // callback.
  const auto swap_screens = [this] {
    Hide();
    UiOrder::Enter();
  };
  LoadSpinePanel::Ins().SetShow(Bind(this, swap_screens), {});
}

}  // namespace glamlet
