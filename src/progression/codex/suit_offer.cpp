/*
 * Settles whether a suit is owned or what it costs, and carries out the payment. All three ways of
 * paying meet in Grant, which saves the suit first and then updates the screens. An advert reaches
 * Grant later through a callback, whereas diamonds and trophies do so within the call.
 */
#include "progression/codex/suit_offer.h"

#include "foundation/prelude.h"
#include "progression/codex/ui_codex.h"
#include "progression/codex/ui_codex_data.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytics_controller_client.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/dress/dress_tools.h"
#include "wardrobe/dress/suit.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

constexpr char kAdvertPlacement[] = "图鉴解锁套装";
constexpr int kTermTooFewDiamonds = 333;

void Grant(int suit, const Action& celebrate) {
  GiveSuit(suit);
  DressData::Instance().UpdateDressItemSelect();  // The dressing room may be open underneath.
  AnalyticsControllerClient::AnalyticsGet("suit", "collection", suit, /*lv=*/0, /*nub=*/1);
  // The suit must be saved by now, because the cells and the detail panel ask OfferFor again when
  // they celebrate.
  celebrate();
  if (const Ref<UiCodex> book = UiCodex::Loaded()) book->UpdateItem();
}

}  // namespace

void GiveSuit(int suit) {
  DressData::Instance().SaveSuitID(suit);
  UiCodexData::Instance().UnlockCodex(suit);
}

SuitOffer OfferFor(int suit) {
  if (UiCodexData::Instance().GetCodexData(suit).isUnlock) return SuitOffer::kOwned;
  // An UnlockType of 2, for example, becomes kDiamonds.
  return SuitOffer{SuitRow(suit).UnlockType};
}

void UnlockSuitByAdvert(int suit, Action celebrate) {
  AdsController::PlayRewardAd([suit, celebrate] { Grant(suit, celebrate); }, kAdvertPlacement);
}

void UnlockSuitByDiamonds(int suit, const Action& celebrate) {
  const int price = SuitRow(suit).Number;
  if (PlayerData::Diamond < price) {
    DressTools::Instance().ShowToastTip(ToastType::Text, Localisation::Text(kTermTooFewDiamonds));
    return;
  }
  PlayerData::CostDiamond(price);
  Grant(suit, celebrate);
  AnalyticsControllerClient::AnalyticsCost("diamond", price);
}

bool UnlockSuitByTrophies(int suit, const Action& celebrate) {
  // OfferFor looks at ownership first, so a claimed suit fails here and cannot be granted twice.
  // With a Number of 500, 499 trophies fail and 500 pass.
  if (OfferFor(suit) != SuitOffer::kTrophies || PlayerData::Trophy < SuitRow(suit).Number) {
    return false;
  }
  Grant(suit, celebrate);
  return true;
}

}  // namespace glamlet
