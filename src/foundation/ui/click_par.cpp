/*
 * Turns a request for an effect into a play of one pooled item. Take loads a new item or finds an
 * idle one, and the item's own SetPlay then places it, marks it in use and later frees it. When a
 * pool is full and busy, decoration is dropped, but diamonds are still paid, at once and without a
 * flight.
 */
#include "foundation/ui/click_par.h"

#include <algorithm>

#include "engine/ui/input.h"
#include "foundation/prelude.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/analytics_controller_client.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

struct EffectKind {
  const char* path;
  size_t most;
  float scale = 1;
  // Stays 0 for the flash star, whose caller gives the time, and for the two flies, which time
  // themselves.
  float seconds = 0;
};

constexpr EffectKind kStar{AssetsPath::StarPar, 6, 126, 2};
constexpr EffectKind kCloud{AssetsPath::YunPar, 4, 200, 1};
constexpr EffectKind kFlashStar{AssetsPath::FlashStarPar, 4, 5};
constexpr EffectKind kHeart{AssetsPath::HeartPar, 4, 82, 3};
constexpr EffectKind kLightCircle{AssetsPath::MergePar, 4, 30, 3};
constexpr EffectKind kFlyingText{AssetsPath::FlyText, 6, 1, 0.5f};
constexpr EffectKind kThumbs{AssetsPath::ClickZanPar, 6, 200, 0.6f};
constexpr EffectKind kCoinFly{AssetsPath::CoinAni, 3};
constexpr EffectKind kPrizeFly{AssetsPath::PrizeAni, 3};
constexpr float kReusedHeartSeconds = 5;

constexpr char kTapSound[] = "click";
constexpr char kFlashStarSound[] = "face_shinning";

// A pool is filled before any of it is reused. Null when all of it is in use.
template <class Item>
Item* Take(std::deque<Item>& pool, const EffectKind& kind) {
  if (pool.size() < kind.most) {
    // Growing a deque at its end leaves its items where they are, so the pointers handed out here,
    // and the `this` that a playing item's delay holds, stay valid. Take does not mark the item as
    // used; SetPlay does.
    return &pool.emplace_back(*UiManager::_instance->LoadItem(kind.path), kind.scale);
  }
  const auto free = std::ranges::find(pool, false, &Item::isuse);
  return free == pool.end() ? nullptr : &*free;
}

ClickParItem* Play(std::deque<ClickParItem>& pool, const EffectKind& kind, Vec2 pos,
                   PosType postype, float offset_y) {
  ClickParItem* effect = Take(pool, kind);
  if (effect) effect->SetPlay(pos, postype, offset_y, kind.seconds);
  return effect;
}

// Null for a kind that has none.
const char* IconOf(PrizeKind prize) {
  switch (prize) {
    case PrizeKind::kFlower:
      return "icon_flower";
    case PrizeKind::kFire:
      return "icon_fire";
    case PrizeKind::kThumbsUp:
      return "icon_zan";
  }
  return nullptr;
}

}  // namespace

void ClickPar::OnFrame() {
  if (ClcikParSwitch && Input::went_down_this_frame()) ShowStar(Input::pointer());
}

void ClickPar::ShowStar(Vec2 pos) {
  // The sound plays even if no star is free.
  SoundHelper::PlayEffect(kTapSound);
  Play(clickParItems, kStar, pos == Vec2(0) ? Input::pointer() : pos, PosType::kScreen, 0);
}

void ClickPar::HideClickPar() {
  // A hidden star stays in use until its two seconds are over, because only the delay set in
  // SetPlay clears `isuse`.
  for (ClickParItem& star : clickParItems) star.Hide();
}

void ClickPar::ShowYun(Vec2 pos, float offsery, PosType postype) {
  Play(YunParItems, kCloud, pos, postype, offsery);
}

void ClickPar::ShowBuLing(Vec2 pos, float offsery, PosType postype, float waittime) {
  SoundHelper::PlayEffect(kFlashStarSound);
  EffectKind kind = kFlashStar;
  kind.seconds = waittime;
  Play(BulingParItem, kind, pos, postype, offsery);
}

void ClickPar::ShowHeart(Vec2 pos, float offsery, PosType postype) {
  EffectKind kind = kHeart;
  // The size is read before Take can add to the pool, so the fourth heart still gets 3 seconds,
  // and only reused ones get 5.
  if (HeartParItem.size() == kind.most) kind.seconds = kReusedHeartSeconds;
  Play(HeartParItem, kind, pos, postype, offsery);
}

void ClickPar::ShowLightCirPar(Vec2 pos, float offsery, PosType postype) {
  Play(LightCirParItem, kLightCircle, pos, postype, offsery);
}

void ClickPar::ShowFly(Vec2 pos, float offsery) {
  ClickParItem* text = Play(FlyText, kFlyingText, pos, PosType::kLocal, offsery);
  if (text) text->UseAnima->Play("FlyTextOpen");
}

void ClickPar::ShowZan(Vec2 pos, float offsery) {
  Play(ZanItem, kThumbs, pos, PosType::kLocal, offsery);
}

void ClickPar::ShowCoinAni(Vec2 beginpos, Vec2 endpos, int nub, Action anicallback,
                           const std::string& itemgame) {
  // `nub` is a cost, so a reward of 50 arrives as -50 and is reported as 50. This happens once,
  // before it is known whether a fly is free.
  AnalyticsControllerClient::AnalyticsGet("diamond", itemgame, 0,
                                          AnalyticsController::GetCurrentLevel(), -nub);
  if (CoinParItem* fly = Take(CoinAniItem, kCoinFly)) {
    fly->SetPlay(beginpos, endpos, nub, std::move(anicallback));
    return;
  }
  // No fly is free, so the whole amount is paid in one go and the caller moves on without waiting.
  PlayerData::CostDiamond(nub);
  if (anicallback) anicallback();
}

SpritePtr ClickPar::PrizeIcon(PrizeKind prize) {
  const char* icon = IconOf(prize);
  if (!icon) return nullptr;
  return UiManager::_instance->LoadSprite(std::string(AssetsPath::IconPath) + icon);
}

void ClickPar::ShowPrizeAni(PrizeKind prizeid, Vec2 beginpos, Vec2 endpos, Action anicallback,
                            int nub) {
  PrizeParItem* fly = Take(PrizeAniItem, kPrizeFly);
  // Here `anicallback` does not run when no fly is free, unlike in ShowCoinAni.
  if (!fly) return;
  // For an unknown kind, the item keeps the icons it already has.
  if (const SpritePtr icon = PrizeIcon(prizeid)) fly->SetIcons(icon);
  fly->SetPlay(beginpos, endpos, nub, std::move(anicallback));
}

}  // namespace glamlet
