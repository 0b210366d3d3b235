// The effects in ClickPar's pools. Each is in use while it plays, and hidden between plays.
#pragma once

#include <array>
#include <functional>

#include "engine/render/sprite.h"
#include "foundation/ui/ui_item_base.h"

namespace glamlet {

class Animator;

// What a position counts in: screen pixels, world units, or the canvas's own.
enum class PosType { kScreen = 0, kWorld = 1, kLocal = 2 };

class EffectItem : public UiItemBase {
 public:
  EffectItem(Object& effect, float scale);

  bool isuse = false;

 protected:
  // Takes it into use and starts it afresh, above all panels.
  void Begin();
};

// An effect that its template plays by itself, for a given time.
class ClickParItem : public EffectItem {
 public:
  ClickParItem(Object& effect, float scale);

  void SetPlay(Vec2 pos, PosType postype, float offsety, float seconds);

  Ref<Animator> UseAnima;  // Empty when its root has none.
};

// Icons that pop up around one world position and then fly to another, one after the other.
class IconFly : public EffectItem {
 public:
  static constexpr int kIcons = 10;

  IconFly(Object& effect, float scale);

 protected:
  struct Flight {
    Vec2 from, to;
    int icons;
    int scatter;  // How far from `from` an icon may pop up, in steps.
    float delay = 0;
    float volume = 1;
    std::function<void(int icon)> on_landing;
    Action on_end;
  };

  void Launch(Flight flight);

  std::array<Ref<Object>, kIcons> CoinList;

 private:
  Routine Fly(Flight flight);
  Routine FlyIcon(int index, Flight flight);
  // Starts one of the template's bursts of sparkles at a world position.
  void Burst(const char* name, Vec2 position);
};

class CoinParItem : public IconFly {
 public:
  using IconFly::IconFly;

  // Each coin pays a tenth of `nub`, and the last one the remainder too.
  void SetPlay(Vec2 beginpos, Vec2 endpos, int nub, Action anicallback);
};

class PrizeParItem : public IconFly {
 public:
  using IconFly::IconFly;

  void SetIcons(const SpritePtr& sprite);
  // `curnub` is the index of the last icon to fly.
  void SetPlay(Vec2 beginpos, Vec2 endpos, int curnub, Action anicallback);
};

}  // namespace glamlet
