/*
 * Plays the pooled effects and frees them when they are done. A ClickParItem is placed, shown and
 * hidden again after a delay. An IconFly runs as routines: Launch resets the icons, Fly pops them
 * up and starts one FlyIcon for each, and the last of those frees the item and calls `on_end`.
 * CoinParItem hangs its payments on the landings, while PrizeParItem only flies.
 */
#include "foundation/ui/effect_items.h"

#include <algorithm>

#include "foundation/app/dues.h"
#include "foundation/prelude.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

constexpr char kFlightSound[] = "fly_diamond";
constexpr float kScatterStep = 0.2f;  // World units.
constexpr float kStaggerSeconds = 0.05f;
constexpr float kPopUpSeconds = 0.3f;
constexpr float kHoverSeconds = 0.3f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kLastPopSeconds = 0.2f;
constexpr float kLastPopScale = 1.4f;

constexpr int kCoinScatter = 6;
constexpr int kPrizeScatter = 4;
constexpr float kPrizeDelaySeconds = 1;
constexpr float kPrizeVolume = 0.75f;

Vec2 RandomScatter(int steps) {
  const int x = Random::Range(-steps, steps);
  const int y = Random::Range(-steps, steps);
  // With 6 steps, an icon lands at most 1.2 units from the start on each axis.
  return Vec2(x, y) * kScatterStep;
}

}  // namespace

EffectItem::EffectItem(Object& effect, float scale) {
  UiItemBase::Init(effect);
  effect.SetScale(scale);
}

void EffectItem::Begin() {
  isuse = true;
  Show();
  SetPanelFirst();
}

ClickParItem::ClickParItem(Object& effect, float scale)
    : EffectItem(effect, scale), UseAnima(effect.TryGet<Animator>()) {}

void ClickParItem::SetPlay(Vec2 pos, PosType postype, float offsety, float seconds) {
  if (isuse) return;
  if (postype == PosType::kLocal) {
    _obj->SetLocalPosition(pos);
  } else {
    _obj->SetWorldPosition(postype == PosType::kScreen ? Screen::ToWorld(pos) : pos);
  }
  // Added after the item is placed, so `offsety` counts in local units whatever `postype` is.
  _obj->SetLocalPosition(_obj->local_position() + Vec2(0, offsety));
  Begin();
  Delay(this, seconds, [this] {
    isuse = false;
    Hide();
  });
}

// Flies.

IconFly::IconFly(Object& effect, float scale) : EffectItem(effect, scale) {
  // The template needs children named "0" to "9".
  for (int i = 0; i < kIcons; ++i) CoinList[i] = Find(std::to_string(i));
}

void IconFly::Launch(Flight flight) {
  // Both bursts are switched off here so that Burst can start them again by switching them on.
  Find("takeoff")->SetActive(false);
  Find("landing")->SetActive(false);
  Begin();
  for (const Ref<Object>& icon : CoinList) {
    // The last icon may still be growing from the play before, since FlyIcon frees the item ahead
    // of that tween, which would write over the scale set next.
    KillTweens(icon);
    icon->SetScale(0);
    icon->SetWorldPosition(flight.from + RandomScatter(flight.scatter));
  }
  StartRoutine(Fly(std::move(flight)));
}

Routine IconFly::Fly(Flight flight) {
  if (flight.delay > 0) co_await Seconds(flight.delay);
  Burst("takeoff", flight.from);
  for (int i = 0; i < flight.icons; ++i) {
    ScaleTo(CoinList[i], 1, kPopUpSeconds).With(Ease::kInSine).After(i * kStaggerSeconds);
  }
  // Ten icons wait 10 * 0.05 + 0.3 = 0.8 seconds. The last pops up from 0.45 to 0.75, so all are
  // full size before any leaves.
  co_await Seconds(flight.icons * kStaggerSeconds + kHoverSeconds);
  SoundHelper::PlayEffect(kFlightSound, flight.volume);
  // Each routine gets its own copy of `flight`, because they run on after this one has ended.
  for (int i = 0; i < flight.icons; ++i) StartRoutine(FlyIcon(i, flight));
}

Routine IconFly::FlyIcon(int index, Flight flight) {
  const Ref<Object> icon = CoinList[index];
  co_await MoveTo(icon, flight.to, kFlightSeconds, Space::kWorld).After(index * kStaggerSeconds);
  const bool last = index == flight.icons - 1;
  if (index == 0) Burst("landing", flight.to);
  if (flight.on_landing) flight.on_landing(index);
  if (!last) {
    icon->SetScale(0);
    co_return;
  }

  // The item is free from here on, so a new fly can take it during the closing pop. `on_end` still
  // runs for this flight.
  isuse = false;
  co_await ScaleTo(icon, kLastPopScale, kLastPopSeconds);
  if (!isuse) Hide();  // The next fly may have taken this effect meanwhile.
  if (flight.on_end) flight.on_end();
}

void IconFly::Burst(const char* name, Vec2 position) {
  const Ref<Object> burst = Find(name);
  burst->SetWorldPosition(position);
  burst->SetActive(true);
}

void CoinParItem::SetPlay(Vec2 beginpos, Vec2 endpos, int nub, Action anicallback) {
  std::array<Action, kIcons> payments;
  for (int i = 0; i < kIcons; ++i) {
    // A `nub` of -25 gives nine shares of -2 and a last one of -2 - 5 = -7. Division rounds toward
    // zero and the remainder keeps the sign, so the shares add up to `nub` either way.
    const int share = nub / kIcons + (i == kIcons - 1 ? nub % kIcons : 0);
    // All ten payments are handed to Dues before the launch, and each landing then calls its own.
    payments[i] = Dues::Owe([share] { PlayerData::CostDiamond(share); });
  }
  Launch({.from = beginpos,
          .to = endpos,
          .icons = kIcons,
          .scatter = kCoinScatter,
          .on_landing = [payments](int coin) { payments[coin](); },
          .on_end = std::move(anicallback)});
}

void PrizeParItem::SetIcons(const SpritePtr& sprite) {
  for (const Ref<Object>& icon : CoinList) {
    const Ref<Image> image = icon->Find<Image>("icon");
    image->SetSprite(sprite);
    image->SetNativeSize();
  }
}

void PrizeParItem::SetPlay(Vec2 beginpos, Vec2 endpos, int curnub, Action anicallback) {
  // A `curnub` of 3 flies four icons and 15 flies ten. Even a negative one flies a single icon, as
  // the last icon is what frees the item and calls `on_end`.
  Launch({.from = beginpos,
          .to = endpos,
          .icons = std::clamp(curnub + 1, 1, kIcons),
          .scatter = kPrizeScatter,
          .delay = kPrizeDelaySeconds,
          .volume = kPrizeVolume,
          .on_landing = nullptr,
          .on_end = std::move(anicallback)});
}

}  // namespace glamlet
