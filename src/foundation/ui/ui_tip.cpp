/*
 * Shows a message with up to two buttons and runs the action that belongs to the one pressed.
 * SetShow stores the layout and the three actions, then LayOutButtons looks the layout up in
 * kLayouts and labels, places or hides each button. The clicks end in Answer, which runs the
 * action and closes the dialog; the advert button gets there through the advert's callback.
 */
#include "foundation/ui/ui_tip.h"

#include <algorithm>

#include "foundation/prelude.h"
#include "services/ads/ads_controller.h"
#include "wardrobe/player/fitment_ad_data.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

constexpr char kAdvertPlacement[] = "提示界面广告";

// The values are term ids for SetTerm, except kHidden, which marks a button that the layout does
// not have.
enum Label {
  kHidden = 0,
  kTermLeave = 1027,
  kTermStay = 1028,
  kTermNewLook = 1043,
  kTermOldLook = 1044,
  kTermBack = 10044,
  kTermRetry = 10045,
  kTermDecline = 10048,
  kTermWatch = 10049,
  kTermGotIt = 10052,
  kTermClose = 10067,
};

struct Buttons {
  TipLayout layout;
  Label next, ad, ok;
  Vec2 right;  // Where the advert or ok button stands. The next button mirrors it.
};

// With {175, -166} the next button stands at (-175, -166) and the other at (175, -166). An x of 0
// centres a single button.
constexpr Buttons kLayouts[] = {
    {TipLayout::kDeclineOrWatch, kTermDecline, kTermWatch, kHidden, {175, -166}},
    {TipLayout::kGotIt, kTermGotIt, kHidden, kHidden, {0, -166}},
    {TipLayout::kBack, kTermBack, kHidden, kHidden, {0, -166}},
    {TipLayout::kBackOrRetry, kTermBack, kTermRetry, kHidden, {175, -166}},
    {TipLayout::kLeaveOrStay, kTermLeave, kHidden, kTermStay, {210, 101}},
    {TipLayout::kClose, kTermClose, kHidden, kHidden, {0, -166}},
    {TipLayout::kOldOrNewLook, kTermOldLook, kHidden, kTermNewLook, {210, 101}},
};

void Place(Button& button, Label label, Vec2 position) {
  button.SetActive(label != kHidden);
  // Leave before the label is used, since kHidden is no term.
  if (label == kHidden) return;
  button.Find<Text>("value")->SetTerm(label);
  button.object().SetLocalPosition(position);
}

}  // namespace

void UiTip::Init(Object& obj) {
  Panel::Init(obj);
  text_value = Find<Text>("txt_value");
  bt_ad = Find<Button>("bt_ad");
  bt_next = Find<Button>("bt_next");
  bt_ok = Find<Button>("bt_ok");
  // Read before LayOutButtons first moves the button; afterwards its position is that of the last
  // layout.
  button_row_y_ = bt_next->object().local_position().y;
  bt_ad->OnClick(this, &UiTip::ClickGoBuy);
  bt_next->OnClick(this, &UiTip::ClickHome);
  bt_ok->OnClick(this, &UiTip::ClickOk);
}

void UiTip::SetShow(const std::string& valuekey, TipLayout type, Action m_adcallback,
                    Action m_nextcallback, Action m_okcallback) {
  Show();
  CurType = type;
  text_value->SetTerm(valuekey);
  adcallback = std::move(m_adcallback);
  nextcallback = std::move(m_nextcallback);
  okcallback = std::move(m_okcallback);
  LayOutButtons();
  SetPanelFirst();
}

void UiTip::LayOutButtons() {
  const Buttons* buttons = std::ranges::find(kLayouts, CurType, &Buttons::layout);
  if (buttons == std::end(kLayouts)) return;
  // Example: with a template row at -166, a height of 1000 and right.y of 101, the pivot is 0.5 -
  // 267 / 1000 = 0.233. The origin sinks by 267, and a button 101 above it is again at -166 from
  // the middle.
  const Vec2 right = buttons->right;
  // The layouts count from different heights, so the dialog's origin moves and its window stays.
  _obj->placement().pivot.y = 0.5f + (button_row_y_ - right.y) / _obj->size().y;
  Place(*bt_next, buttons->next, {-right.x, right.y});
  Place(*bt_ad, buttons->ad, right);
  Place(*bt_ok, buttons->ok, right);
}

void UiTip::ClickHome() {
  // The choice between two looks neither counts nor calls for an advert. UiOrder tests the same
  // counter for odd and even, so a count here shifts its turn.
  if (CurType != TipLayout::kOldOrNewLook) {
    ++PlayerData::ClickBackAd;
    FitmentADData::PlayBackMainAD();
  }
  Answer(nextcallback);
}

void UiTip::ClickGoBuy() {
  // The dialog stays open until the callback comes, and adcallback is read then, not at the click.
  AdsController::PlayRewardAd(Bind(this, [this] { Answer(adcallback); }), kAdvertPlacement);
}

void UiTip::Answer(Action action) {
  if (action) action();
  CloseWindow();
}

}  // namespace glamlet
