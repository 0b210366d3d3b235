/*
 * Shows speech bubbles and the camera flash. A spoken row gives the text, voice, arrow and time;
 * OpenFor finds a free bubble, SetShow fills it and starts its timer, and Arrange sizes and places
 * it. A bubble's position stays the point it grows from, while its body is moved by changing the
 * pivot. SetShow and the rotation must come before Arrange, which reads the text, position and
 * rotation.
 */
#include "foundation/ui/ui_bubble.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "foundation/prelude.h"
#include "wardrobe/avatar/spine_peo_ple_item.h"

namespace glamlet {
namespace {

constexpr char kGuideSound[] = "555";
constexpr char kShutterSound[] = "photo";
constexpr float kGrowSeconds = 0.2f;
constexpr float kFlashFadeSeconds = 0.1f;

// From a speaker's feet, for a bubble on her right. It grows out of the first point, which is on
// the canvas, and its tail ends at the second, which scales with her.
constexpr Vec2 kBubbleOffset{60, 630};
constexpr float kBubbleOffsetYInOrders = 530;
constexpr Vec2 kBesideHead{270, 1330};

// The wider gap below leaves room for the tail.
constexpr Insets kScreenMargin{.left = 16, .top = 16, .right = 16, .bottom = 56};

}  // namespace

void UiBubble::Init(Object& obj) {
  Panel::Init(obj);
  // The template must hold children numbered 0 to 2 for both sets.
  for (size_t i = 0; i < bubbleItems.size(); ++i) {
    bubbleItems[i].Init(*Find(fmt::format("BubbleItem{}", i)));
    AibbbleItems[i].Init(*Find(fmt::format("BubbleItemAi{}", i)));
  }
  GuideItem.Init(*Find("GuideBubbleItem"));
  checkpos = Find("checkpos");
  CutAni = Find<Image>("CutAni");
  CutAni->SetColor(kWhite.WithAlpha(0));
  CutAni->SetActive(false);
  HideBubbles();
}

void UiBubble::Hide() {
  // The panel is kept when hidden, so bubbles left in use would still be there at the next Show.
  HideBubbles();
  Panel::Hide();
}

void UiBubble::HideBubbles() {
  for (BubbleItem& bubble : bubbleItems) bubble.Hide();
  for (BubbleItem& bubble : AibbbleItems) bubble.Hide();
  GuideItem.Hide();
}

UiBubble::BubbleItem* UiBubble::OpenFor(Speaker speaker) {
  Show();
  SetPanelFirst();
  if (speaker == Speaker::kGuide) {
    // Through PlayBubble a busy guide is not interrupted, and her sound stays silent too.
    if (GuideItem.isuse) return nullptr;
    SoundHelper::PlayEffect(kGuideSound);
    return &GuideItem;
  }
  Bubbles& bubbles = speaker == Speaker::kPlayer ? bubbleItems : AibbbleItems;
  // With all three in use the result is null, and the caller drops the bubble.
  const auto free = std::ranges::find(bubbles, false, &BubbleItem::isuse);
  return free == bubbles.end() ? nullptr : &*free;
}

void UiBubble::PlayBubble(const std::string& key, Vec2 pos, ArrowSide artype, float time,
                          float rotate, Speaker type) {
  BubbleItem* bubble = OpenFor(type);
  if (!bubble) return;
  bubble->SetShow(key, pos, artype, time);
  bubble->object().SetRotation(rotate);
  bubble->Arrange();
}

void UiBubble::PlayGuideBubble(int speakid, Vec2 vec) {
  const ChatLine line = ChatLine::OfRow(speakid);
  SoundHelper::PlayEffect(line.term());
  Show();
  SetPanelFirst();
  // Goes past OpenFor and its check of isuse, so a running guide bubble is refilled and its time
  // starts again.
  GuideItem.SetShow(line.term(), vec, line.arrow(), line.seconds());
  GuideItem.Arrange();
}

void UiBubble::PlayGuideBubble(int speakid) {
  PlayGuideBubble(speakid, ChatLine::OfRow(speakid).position());
}

void UiBubble::PlayBubbleByPoeple(int speakid, const SpinePeoPleItem& spinePeoPleItem,
                                  Speaker m_type, int offsettype) {
  const ChatLine line = ChatLine::OfRow(speakid);
  // Played before a bubble is sought, so the line is heard even when none is free.
  SoundHelper::PlayEffect(line.term());
  if (line.has_position()) {
    PlayBubble(line.term(), line.position(), line.arrow(), line.seconds(), line.rotation(), m_type);
    return;
  }

  const ArrowSide arrow = line.arrow_beside_speaker();
  // Mirrors the offsets across: a left arrow gives (60, 630), the other side (-60, 630).
  const Vec2 side(arrow == ArrowSide::kLeft ? 1 : -1, 1);
  Vec2 offset = kBubbleOffset * side;
  if (offsettype != 0 && GameOnlyTime::_instance->gametypeid == GameMode::kOrder) {
    offset.y = kBubbleOffsetYInOrders;
  }
  checkpos->SetWorldPosition(spinePeoPleItem.GetWorldPos());
  const Vec2 feet = checkpos->local_position();
  // The length of the y axis is her vertical scale, whatever her rotation. At 0.5 the tail ends
  // 135 across and 665 above her feet, while the bubble still grows from 630.
  const float her_scale = glm::length(spinePeoPleItem.object().ToCanvas().y_axis);

  BubbleItem* bubble = OpenFor(m_type);
  if (!bubble) return;
  bubble->SetShow(line.term(), feet + offset, arrow, line.seconds());
  // Bubbles are reused, and PlayBubble may have left this one turned.
  bubble->object().SetRotation(0);
  bubble->Arrange(feet + kBesideHead * side * her_scale);
}

void UiBubble::PlayCutAni(Action callback) {
  Show();
  SetPanelFirst();
  StartRoutine(Flash(std::move(callback)));
}

// The callback is taken by value, so it lives in the coroutine until the fade is over.
Routine UiBubble::Flash(Action callback) {
  SoundHelper::PlayEffect(kShutterSound);
  CutAni->SetAlpha(0);
  CutAni->SetActive(true);
  co_await FadeTo(CutAni, 1, kFlashFadeSeconds).With(Ease::kLinear).ThereAndBack();
  CutAni->SetActive(false);
  if (callback) callback();
}

// One bubble.

void UiBubble::BubbleItem::Init(Object& obj) {
  UiItemBase::Init(obj);
  leftar = Find("Leftar");
  rightar = Find("RightAr");
  txt_value = Find<Text>("Text_Value");
}

void UiBubble::BubbleItem::Hide() {
  // Frees the bubble for OpenFor, whether its time ran out or the whole panel hides.
  isuse = false;
  UiItemBase::Hide();
}

void UiBubble::BubbleItem::SetShow(const std::string& key, Vec2 pos, ArrowSide artype, float time) {
  isuse = true;
  Show();
  txt_value->SetTerm(key);
  leftar->SetActive(artype == ArrowSide::kLeft);
  rightar->SetActive(artype == ArrowSide::kRight);
  _obj->SetLocalPosition(pos);
  _obj->SetScale(0);
  ScaleTo(_obj, 1, kGrowSeconds).With(Ease::kInCubic);
  KillTweens(this);  // The time of an earlier showing, so that it does not cut this one short.
  // Started after the kill, which would otherwise take this timer as well.
  Delay(this, time, &BubbleItem::Hide);
}

void UiBubble::BubbleItem::Arrange(std::optional<Vec2> tail_tip) {
  // The text's offset is its margin on one side. Text of 200 by 50 at (30, 20) makes a bubble of
  // 260 by 90.
  const Vec2 padding = 2.f * txt_value->object().anchored_position();
  txt_value->FitObject();
  _obj->SetSize(txt_value->object().size() + padding);
  ShiftBody(-_obj->rect().center());
  if (tail_tip) {
    const Ref<Object> tail = leftar->active() ? leftar : rightar;
    // With the position at (100, 500), the tip at (150, 450) and the tail at (-20, -40), the body
    // moves by (70, -10).
    ShiftBody(*tail_tip - _obj->local_position() - tail->local_position());
  }
  // Comes last, so staying on screen wins over the tail meeting its tip.
  KeepOnScreen();
}

void UiBubble::BubbleItem::ShiftBody(Vec2 offset) {
  // Lowering the pivot moves the body up and to the right. At a width of 200, an offset of 50
  // takes the pivot from 0.5 to 0.25, and the body from -100..100 to -50..150. Neither side of the
  // size may be 0.
  _obj->placement().pivot -= offset / _obj->size();
}

void UiBubble::BubbleItem::KeepOnScreen() {
  // Measures at full scale, because SetShow has just set the real scale to 0.
  const Affine grown = Affine::From(_obj->local_position(), _obj->placement().rotation, Vec2(1));
  const Rect taken = grown.Bounds(_obj->rect());
  const Rect room = _obj->parent()->rect().Inset(kScreenMargin);
  const Vec2 push =
      glm::max(room.min - taken.min, Vec2(0)) + glm::min(room.max - taken.max, Vec2(0));
  // Turns the push from the parent's axes into the bubble's own, which ShiftBody needs when the
  // bubble is tilted.
  ShiftBody(grown.Inverse() * (grown.origin + push));
}

}  // namespace glamlet
