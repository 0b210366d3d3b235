// The scene component that plays small effects above all panels: the star at every tap, the coin
// fly that pays diamonds out, and some decoration. Each kind has a small pool, and a request that
// finds it busy shows nothing.
//
// An effect outlives the screen that asked for it, so tie a callback to that screen:
//
//   ClickPar::Ins().ShowCoinAni(button->world_position(), counter.icon->object().world_position(),
//                               -reward, Bind(this, &UiDailyEnd::Leave), "Daily");
#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"
#include "foundation/ui/effect_items.h"

namespace glamlet {

enum class PrizeKind { kFlower = 1, kFire = 2, kThumbsUp = 3 };

class ClickPar : public Component {
 public:
  static ClickPar& Ins() { return *_ins; }

  // `pos` is a screen position; zero stands for the pointer's.
  void ShowStar(Vec2 pos);
  // Hides the stars at once, as before a photo.
  void HideClickPar();

  // A cloud, a flashing star, hearts and a circle of light, each `offsery` above `pos`.
  void ShowYun(Vec2 pos, float offsery, PosType postype);
  void ShowBuLing(Vec2 pos, float offsery, PosType postype, float waittime);
  void ShowHeart(Vec2 pos, float offsery, PosType postype);
  void ShowLightCirPar(Vec2 pos, float offsery, PosType postype);
  // One more fan, and a burst of thumbs, at a position on the canvas.
  void ShowFly(Vec2 pos, float offsery);
  void ShowZan(Vec2 pos, float offsery);

  // Flies ten diamonds between two world positions and pays as they land; a reward is a negative
  // `nub`. The whole amount is paid and `anicallback` runs even when no fly is free. `itemgame`
  // names the source for analytics.
  void ShowCoinAni(Vec2 beginpos, Vec2 endpos, int nub, Action anicallback,
                   const std::string& itemgame);
  // Flies `nub` + 1 gifts, ten at most, and pays nothing.
  void ShowPrizeAni(PrizeKind prizeid, Vec2 beginpos, Vec2 endpos, Action anicallback, int nub);
  // Null for an unknown kind.
  static SpritePtr PrizeIcon(PrizeKind prize);

  bool ClcikParSwitch = true;

 private:
  template <class Item>
  using Pool = std::deque<Item>;

  void OnCreate() override { _ins = *this; }
  void OnFrame() override;

  static inline Ref<ClickPar> _ins;

  Pool<ClickParItem> clickParItems;
  Pool<ClickParItem> YunParItems;
  Pool<ClickParItem> BulingParItem;
  Pool<ClickParItem> HeartParItem;
  Pool<ClickParItem> LightCirParItem;
  Pool<ClickParItem> FlyText;
  Pool<ClickParItem> ZanItem;
  Pool<CoinParItem> CoinAniItem;
  Pool<PrizeParItem> PrizeAniItem;
};

}  // namespace glamlet
