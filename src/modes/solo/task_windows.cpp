/*
 * Shows a request card that rises, stays for a while and fades out. SetShow fills in the texts and
 * starts the rise, whose end sets the closing timer. A tap and that timer both lead to PlayEndAni,
 * which lets only the first of them through.
 */
#include "modes/solo/task_windows.h"

#include "foundation/prelude.h"
#include "wardrobe/dress/dress_enum_type.h"

namespace glamlet {
namespace {

constexpr Vec2 kRisesFrom{0, -200};
constexpr float kRisesToY = 100;
constexpr float kRiseSeconds = 0.5f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kStaySeconds = 6;

}  // namespace

void TaskWindows::Init(Object& obj) {
  UiBase::Init(obj);
  obj.Get<CanvasGroup>()->SetAlpha(0);
  hintText = Find<Text>("hintText");
  diamondText = Find<Text>("diamondText");
  nameText = Find<Text>("roleName");
  clickBtn = Find<Button>("clickBtn");
  clickBtn->OnClick(this, &TaskWindows::PlayEndAni);
}

void TaskWindows::SetShow(int hintID, int diamond, const std::string& nameStr) {
  hintText->SetTerm(hintID);
  diamondText->SetNumber(diamond);
  nameText->SetText(nameStr);
  PlayStartAni(true, kStaySeconds);
}

void TaskWindows::PlayStartAni(bool clickable, float time) {
  Show();
  isClick = clickable;
  clickBtn->SetInteractable(isClick);
  _obj->SetLocalPosition(kRisesFrom);
  FadeTo(_obj, 1, kFadeSeconds).With(Ease::kLinear);
  // The stay counts from the end of the rise, so an untouched card starts to close 0.5 + 6 = 6.5
  // seconds after it opens.
  MoveToY(_obj, kRisesToY, kRiseSeconds).With(Ease::kLinear).Then(this, [this, time] {
    Timer::SetTimeout(time, this, &TaskWindows::PlayEndAni);
  });
}

void TaskWindows::PlayEndAni() {
  // A tap during the rise comes before the timer is set, so clearing the timer is not enough. This
  // check turns away the later call.
  if (isani) return;
  isani = true;
  clickBtn->SetInteractable(false);
  Timer::ClearTimer(this, &TaskWindows::PlayEndAni);
  if (isClick) LumoSDK::EventCenter::Broadcast(DressEnumType::OneLiveShowDressBtn);
  FadeTo(_obj, 0, kFadeSeconds).With(Ease::kLinear).Then(this, &TaskWindows::Hide);
}

}  // namespace glamlet
