/*
 * Runs the rating window: it pops in, and a tap on a star lights the row up to that one.
 * LightStars keeps the count in curnub; below five it plays a farewell and hides, and at five it
 * opens the store and leaves the window up. The reward comes through OnFocus, when the game
 * regains focus with curnub at five. While isani is set, taps on the stars and on the close
 * buttons are ignored.
 */
#include "progression/rating/ui_good_des.h"

#include "foundation/prelude.h"
#include "progression/codex/ui_codex_data.h"
#include "services/analytics/analytics_controller_client.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/screens/suit_reward/grow_cut_panel.h"

namespace glamlet {
namespace {

constexpr float kPopSeconds = 0.5f;
constexpr float kReadingSeconds = 1;  // Before a tap around the window may close it.
constexpr float kCrossSeconds = 3;
constexpr float kStarSeconds = 0.05f;
constexpr float kBeforeStoreSeconds = 0.5f;
constexpr float kFarewellSeconds = 1;

}  // namespace

void UiGoodDes::Init(Object& obj) {
  Panel::Init(obj);
  aniroot = Find("Root");
  prize = Find("Prize");
  // A handler gets no number, so each star has a method of its own, and their order here must
  // follow the names Star0 to Star4.
  constexpr std::array kHandlers{&UiGoodDes::ClickStar0, &UiGoodDes::ClickStar1,
                                 &UiGoodDes::ClickStar2, &UiGoodDes::ClickStar3,
                                 &UiGoodDes::ClickStar4};
  for (int i = 0; i < kStarCount; ++i) {
    const Ref<Object> star = aniroot->Find(fmt::format("Star{}", i));
    Star[i] = star->Find("In");
    star->Find<Button>("bg")->OnClick(this, kHandlers[i]);
  }
  Bt_Close = Find<Button>("Root/Bt_Close");
  Bt_Hide = Find<Button>("Bt_Hide");
  Bt_Close->OnClick(this, &UiGoodDes::ClickClose);
  Bt_Hide->OnClick(this, &UiGoodDes::ClickClose);
}

void UiGoodDes::SetShow() {
  Show();
  SetPanelFirst();
  AnalyticsControllerClient::AnalyticsGoodDesShow();
  for (const Ref<Object>& star : Star) star->SetActive(false);
  // A farewell leaves this set, so it has to be cleared for the next showing.
  isani = false;
  Bt_Hide->SetActive(false);
  Bt_Close->SetActive(false);
  StartRoutine(PopIn());
}

Routine UiGoodDes::PopIn() {
  aniroot->SetScale(0);
  prize->SetScale(0);
  co_await ScaleTo(aniroot, 1, kPopSeconds);
  co_await ScaleTo(prize, 1, kPopSeconds).With(Ease::kInSine);
  co_await Seconds(kReadingSeconds);
  // This comes two seconds in: 0.5 for the window, 0.5 for the prize and 1 for reading.
  Bt_Hide->SetActive(true);
}

Routine UiGoodDes::ShowClose() {
  co_await Seconds(kCrossSeconds);
  Bt_Close->SetActive(true);
}

void UiGoodDes::ClickStar(int nub) {
  if (isani) return;
  isani = true;
  // Stars are reported as 1 to 5, and ClickClose reports 0.
  AnalyticsControllerClient::AnalyticsGoodDesClick(std::to_string(nub + 1));
  StartRoutine(LightStars(nub + 1));
}

Routine UiGoodDes::LightStars(int count) {
  curnub = count;
  for (int i = 0; i < count; ++i) {
    Star[i]->SetActive(true);
    co_await Seconds(kStarSeconds);
  }
  if (count == kStarCount) {
    co_await Seconds(kBeforeStoreSeconds);
    // Cleared before the store opens, so that taps work again when she comes back.
    isani = false;
    Lumo::Tools::Instance().OpenAppStore();
  } else {
    _obj->Get<Animator>()->Play("Farewell");
    co_await Seconds(kFarewellSeconds);
    Hide();
  }
}

void UiGoodDes::ClickClose() {
  if (isani) return;
  AnalyticsControllerClient::AnalyticsGoodDesClick("0");
  Hide();
}

void UiGoodDes::OnFocus(bool focused) {
  if (focused) GetPrize();
}

void UiGoodDes::GetPrize() {
  if (curnub != kStarCount) return;
  AnalyticsControllerClient::AnalyticsGoodDesGet();
  for (const int item : ConstantInts(Constant::kRatingRewardItems)) {
    DressData::Instance().PutUnlockID(item);
  }
  const int suit = ConstantInt(Constant::kRatingRewardSuit);
  UiCodexData::Instance().UnlockCodex(suit);
  GrowCutPanel::Ins().SetShow(suit);
  Hide();
}

}  // namespace glamlet
