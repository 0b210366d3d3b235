/*
 * Moves the solo show's button along x and switches it between lit and grey. SetItem puts it at
 * rest and clears isInit, SlideIn sets isInit once it has finished, and PlayStartAni then does
 * nothing until SetItem is called again.
 */
#include "wardrobe/screens/dress_room/one_live_btn_item.h"

#include "foundation/prelude.h"

namespace glamlet {
namespace {

constexpr Vec2 kRestPosition{-110, -1250};
constexpr Vec2 kBubbleOffset{293, 205};
constexpr float kOvershootX = -140;
constexpr float kOffScreenX = 190;
constexpr float kButtonSlideSeconds = 0.5f;
constexpr float kSettleSeconds = 0.2f;

}  // namespace

void OneLiveBtnItem::Init(Object& ts) {
  UiItemBase::Init(ts);
  anim = ts.Get<Animator>();
  icon = ts.Get<Image>();
}

void OneLiveBtnItem::SetItem() {
  isInit = false;
  _obj->SetAnchoredPosition(kRestPosition);
  anim->SetEnabled(false);
}

void OneLiveBtnItem::SetType(bool isShow) {
  anim->SetEnabled(isShow);
  icon->SetMaterial(isShow ? nullptr : Lumo::Tools::Instance().GetUIGray());
}

Vec2 OneLiveBtnItem::GetBubblePos() const { return GetLocolPos() + kBubbleOffset; }

void OneLiveBtnItem::PlayStartAni() {
  if (!isInit) StartRoutine(SlideIn());
}

void OneLiveBtnItem::PlayEndAni() { StartRoutine(SlideOut()); }

void OneLiveBtnItem::Clean() {
  StopRoutines();
  // A stopped SlideIn never reaches the line that clears this flag, and a later SlideOut would
  // wait for it for ever.
  sliding_in_ = false;
}

Routine OneLiveBtnItem::SlideIn() {
  sliding_in_ = true;
  co_await SlideTo(kOvershootX, kButtonSlideSeconds);
  co_await SlideTo(kRestPosition.x, kSettleSeconds);
  sliding_in_ = false;
  isInit = true;
  SetType(true);
}

Routine OneLiveBtnItem::SlideOut() {
  // An exit asked for during the entrance waits, as the two would otherwise pull x in opposite
  // directions.
  co_await Until([this] { return !sliding_in_; });
  co_await SlideTo(kOvershootX, kSettleSeconds);
  co_await SlideTo(kOffScreenX, kButtonSlideSeconds);
}

Tween OneLiveBtnItem::SlideTo(float x, float seconds) {
  return MoveToX(_obj, x, seconds, Space::kAnchored).With(Ease::kLinear);
}

}  // namespace glamlet
