// The performance of the solo show. She dances, and then poses on request, while likes, comments
// and gifts come in. When the countdown ends the result opens over it, and later closes it.
#pragma once

#include "foundation/ui/panel.h"
#include "modes/solo/solo_rules.h"
#include "modes/solo/stream_hud.h"
#include "wardrobe/dress/dress_assets_path.h"

namespace glamlet {

class Button;

class OneLiveEndPanel : public Panel<OneLiveEndPanel> {
 public:
  static constexpr auto LoadPath = DressAssetsPath::OneLiveEndPanel;

  void Init(Object& obj) override;
  void Show() override;
  void Hide() override;

 private:
  void PlayStartAni();
  void SetDefaultPos();
  void InitUI();
  void StartDance();
  void EndDance(int closing_move);
  void PointAt(const Button& button, Vec2 offset);
  void StartTime();
  void OpenResult();
  void PlayEndAni();

  void ClickZan();
  Routine ShowHeart(Ref<Object> heart);
  void ClickPoeple();

  // A move asked for by a LiveActionItem.
  void PlayAction(int action);
  void ActionCallGuide();
  void OpenGuide();
  void ActionCallBack();
  void PlayPeopleTalk(int action);
  void ClearTimer();

  StreamHud hud_{"roleItem"};
  Ref<Text> timeText;
  Ref<Button> Bt_PlayPeople;
  Ref<Button> ZanBt;
  Ref<Object> GuideHands;
  Ref<Object> dance_lights_;
  int liveTime = kPerformanceSeconds;
  bool isAction = false;
};

}  // namespace glamlet
