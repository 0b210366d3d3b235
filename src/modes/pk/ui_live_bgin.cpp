/*
 * Brings the two contestants of the roulette face to face, then runs the caller's action and
 * hides. SetShow fills both cards and leaves the movement to the panel's template, keeping time
 * with a fixed delay. PlayAni moves the same pieces by tweens instead, in three stages that wait
 * for one another. Either way it is the action stored by SetShow that opens what comes next.
 */
#include "modes/pk/ui_live_bgin.h"

#include "foundation/prelude.h"
#include "modes/pk/ui_choose_case.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

// The template's "Intro" state keeps to both.
constexpr float kCollisionSeconds = 1;
constexpr float kIntroSeconds = 4.5f;

// The way of each piece in PlayAni.
struct Way {
  Vec2 from, to;
};
constexpr Way kLeftBar{{535, 2286}, {0, -31}};
constexpr Way kRightBar{{-669, -2858}, {0, 39}};
constexpr Way kOwnCard{{-1303, 74}, {-128, 74}};
constexpr Way kRivalCard{{1527, 74}, {149, 74}};
constexpr Vec2 kOwnCorner{-271, 374};
constexpr Vec2 kRivalCorner{263, -366};
constexpr Vec2 kSquashedCard{1.6f, 2};
constexpr float kFullCard = 2;
constexpr float kOffScreenX = 1400;

Tween Travel(Ref<Object> piece, const Way& way) {
  // Putting the piece at its start first makes the way the same wherever it was left.
  piece->SetLocalPosition(way.from);
  return MoveTo(piece, way.to, 0.4f);
}

}  // namespace

void UiLiveBgin::Init(Object& obj) {
  UiBase::Init(obj);
  peopleLive1Item.emplace(*Find("LiveRoleItem0"));
  peopleLive2Item.emplace(*Find("LiveRoleItem1"));
  left = Find<Image>("img0");
  right = Find<Image>("img1");
  line = Find<Image>("img2");
  vs = Find<Image>("img3");
  par = Find("par");
}

void UiLiveBgin::SetShow(Action m_action, int otherFs) {
  Show();
  const UiChooseCase& roulette = UiChooseCase::Ins();
  // Names and icons come from the roulette's heads, the player's fans from her own data, and the
  // rival's fans from the caller.
  peopleLive1Item->SetItem(roulette.roleown.name, roulette.roleown.iconindex, PlayerData::Fans);
  peopleLive2Item->SetItem(roulette.roleai.name, roulette.roleai.iconindex, otherFs);
  action = std::move(m_action);
  StartRoutine(PlaySound());
  Delay(this, kIntroSeconds, [this] {
    // Comes before Hide, so that the next panel is already open when the intro goes.
    action();
    Hide();
  });
}

Routine UiLiveBgin::PlaySound() {
  co_await Seconds(kCollisionSeconds);
  SoundHelper::PlayEffect("collide");
}

// SetShow must have stored the action before this runs.
Routine UiLiveBgin::PlayAni() {
  object().Get<Animator>()->Play("Still");
  co_await BringIn();
  co_await Collide();
  co_await Seconds(0.8f);
  action();
  // The show puts itself in front as it starts, so the intro has to come forward again to be seen
  // parting.
  SetPanelFirst();
  co_await Seconds(0.2f);
  co_await Part();
  Hide();
}

Routine UiLiveBgin::BringIn() {
  line->SetAlpha(0);
  vs->SetAlpha(0);
  // Travel sets these places too, but only after the bars and the line, 0.6 seconds later. Until
  // then the cards must wait off stage.
  OwnCard()->SetLocalPosition(kOwnCard.from);
  RivalCard()->SetLocalPosition(kRivalCard.from);
  Travel(left, kLeftBar);
  // Both bars take equally long, so waiting for one covers the pair. The cards below work the same
  // way.
  co_await Travel(right, kRightBar);
  co_await FadeTo(line, 1, 0.2f);
  Travel(OwnCard(), kOwnCard);
  co_await Travel(RivalCard(), kRivalCard);
}

Routine UiLiveBgin::Collide() {
  SoundHelper::PlayEffect("collide");
  // Its 0.4 seconds span the squash of 0.1 and the rebound of 0.3, so it is at its largest when
  // the cards reach their corners.
  FadeTo(vs, 1, 0.4f).With(Ease::kInSine);
  ScaleTo(vs, 2, 0.4f).With(Ease::kInSine);
  ScaleTo(OwnCard(), kSquashedCard, 0.1f);
  co_await ScaleTo(RivalCard(), kSquashedCard, 0.1f);

  ScaleTo(OwnCard(), kFullCard, 0.3f);
  ScaleTo(RivalCard(), kFullCard, 0.3f);
  MoveTo(OwnCard(), kOwnCorner, 0.3f);
  co_await MoveTo(RivalCard(), kRivalCorner, 0.3f);
  par->SetActive(true);
  ScaleTo(vs, 1, 0.1f);
}

Routine UiLiveBgin::Part() {
  constexpr float kSeconds = 0.5f;
  vs->SetActive(false);
  line->SetActive(false);
  par->SetActive(false);
  MoveToX(left, -kOffScreenX, kSeconds);
  MoveToX(OwnCard(), -kOffScreenX, kSeconds);
  MoveToX(right, kOffScreenX, kSeconds);
  // All four pieces leave in the same time, so the caller can hide the panel once this one is out.
  co_await MoveToX(RivalCard(), kOffScreenX, kSeconds);
}

}  // namespace glamlet
