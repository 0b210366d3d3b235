/*
 * Runs the audience as a ticker over four rows that are used again and again. SetShow parks the
 * rows and starts PlayTalk, which calls Step, waits, lets one more row join and raises AddFans.
 * Step moves each joined row and gives a free one a new comment, sometimes with a gift that also
 * goes on the counters. A row becomes free again when its fade ends in SetDefault, which closes
 * the cycle.
 */
#include "modes/solo/ui_speak_toast.h"

#include "engine/ui/layout.h"
#include "foundation/prelude.h"
#include "foundation/tables/cells.h"
#include "foundation/ui/click_par.h"
#include "modes/shared/ui_live_prize.h"
#include "wardrobe/dress/dress_enum_type.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

struct Skin {
  Color text;
  const char* row;
  const char* counter;
  Color counter_outline;
};

constexpr int kDarkTextType = 1;
constexpr Skin kDarkText{.text = {0.545f, 0.4588f, 0.4588f, 1},
                         .row = "live01_frm_talk01",
                         .counter = "live01_frm_gift",
                         .counter_outline = {0.9868f, 0.3333f, 0.58f, 1}};
// An outline alpha of 0 makes the counters' outline invisible.
constexpr Skin kLightText{.text = kWhite,
                          .row = "live01_frm_talk02",
                          .counter = "live01_frm_gift1",
                          .counter_outline = {0.9868f, 0.3333f, 0.58f, 0}};

// Even at the fastest pace of 1.2 seconds a step, this lasts more than three hours.
constexpr int kMostSteps = 9999;
constexpr float kGiftBumpScale = 1.2f;
constexpr float kGiftBumpSeconds = 0.2f;

// A row's way.
constexpr Vec2 kParkedRightEnd{-900, 45};
// Must lie between the parked x, which is -900 or less, and kShownX, because SpeakAni tells a
// parked row from a shown one by this limit alone.
constexpr float kParkedLeftOf = -300;
constexpr float kShownX = -260;
constexpr float kClimb = 160;
constexpr float kFadesAboveY = 230;
constexpr float kMoveSeconds = 0.8f;

SpritePtr ItemSprite(const std::string& name) {
  return UiManager::_instance->LoadSprite(AssetsPath::IconPath + name);
}

}  // namespace

void UiSpeakToast::Init(Object& obj) {
  UiBase::Init(obj);
  for (size_t i = 0; i < SpeaKItems.size(); ++i) {
    SpeaKItems[i].Init(*Find(fmt::format("AnchorsRoot/SpeakItem{}", i)));
  }
  PrizeRoot = Find("AnchorsPrize");
  for (size_t i = 0; i < PrizeNub.size(); ++i) {
    Prizebg[i] = PrizeRoot->Find<Image>(fmt::format("Prize{}", i));
    PrizeText[i] = Prizebg[i]->Find<Text>("Text");
    PrizeImage[i] = Prizebg[i]->Find<Image>("Prize");
  }
}

void UiSpeakToast::SetShow(int talkid, bool needprize, int type) {
  Show();
  SetType(type);
  for (SpeaKItem& row : SpeaKItems) row.SetDefault();
  UiId = 0;
  StartRoutine(PlayTalk(talkid));
  // Setting this after the routine has started is in time, because PlayTalk first waits a frame.
  // The pace then holds until the next SetShow, however many fans she wins meanwhile.
  costtime = SecondsPerComment(PlayerData::Fans);
  PrizeRoot->SetActive(needprize);
  if (needprize) OpenGiftCounters();
}

void UiSpeakToast::Hide() {
  // A fade left running would end in SetDefault and park its row after the panel is gone.
  for (SpeaKItem& row : SpeaKItems) row.EndAnim();
  UiLivePrize::Ins().Hide();
  Panel::Hide();
}

void UiSpeakToast::SetType(int type) {
  const Skin& skin = type == kDarkTextType ? kDarkText : kLightText;
  for (SpeaKItem& row : SpeaKItems) {
    row.value->SetColor(skin.text);
    row.bg->SetSprite(ItemSprite(skin.row));
  }
  for (const Ref<Image>& counter : Prizebg) counter->SetSprite(ItemSprite(skin.counter));
  for (const Ref<Text>& count : PrizeText) count->SetOutlineColor(skin.counter_outline);
}

void UiSpeakToast::OpenGiftCounters() {
  PrizeRoot->Get<Animator>()->Play("UiSpeakToastAnchorsPrizeOpen");
  // Gifts are also counted while the counters are hidden, so the counts start from zero here.
  PrizeNub = {};
  for (size_t i = 0; i < PrizeNub.size(); ++i) {
    PrizeText[i]->SetText(GiftCountText(0));
    // The gift kinds count from 1 and the arrays from 0; SetPrize takes the 1 off again.
    PrizeImage[i]->SetSprite(ClickPar::PrizeIcon(static_cast<PrizeKind>(i + 1)));
  }
}

Routine UiSpeakToast::PlayTalk(int TalkId) {
  co_await NextFrame();
  const CommentExcelItem& comments = GlobalExcelData::commentExcelData->Require(TalkId);
  const std::vector<std::string> terms = Cells::Split(comments.LanguageList);
  for (int step = 0; step < kMostSteps; ++step) {
    Step(terms, comments.Chance);
    co_await Seconds(costtime);
    // Rows join one step apart, which keeps them at different heights. After the fourth has
    // joined, UiId stays at 3 and every step moves all four.
    if (UiId + 1 < SpeaKItems.size()) ++UiId;
    LumoSDK::EventCenter::Broadcast(DressEnumType::AddFans);
  }
}

void UiSpeakToast::Step(const std::vector<std::string>& terms, int gift_chance) {
  for (size_t i = 0; i <= UiId; ++i) {
    SpeaKItem& row = SpeaKItems[i];
    row.SpeakAni();
    // A row still on its way keeps its comment; only one that was parked at the start of this step
    // gets a new one.
    if (row.isuse) continue;
    row.SetItem(Random::Pick(terms));
    if (!Random::Chance(gift_chance)) continue;
    const auto gift = static_cast<PrizeKind>(Random::Range(1, PrizeNub.size() + 1));
    row.SetPrize(gift);
    SetPrize(gift);
  }
}

void UiSpeakToast::SetPrize(PrizeKind Id) {
  const int index = static_cast<int>(Id) - 1;
  PrizeText[index]->SetText(GiftCountText(++PrizeNub[index]));
  ScaleTo(PrizeImage[index], kGiftBumpScale, kGiftBumpSeconds).ThereAndBack();
  Prizebg[index]->Find<Animator>("Sparks")->Play("Burst");
}

// A row.

void UiSpeakToast::SpeaKItem::Init(Object& obj) {
  UiItemBase::Init(obj);
  value = Find<Text>("Value");
  bg = obj.Get<Image>();
  head = Find<Image>("Name");
  prize = Find<Image>("Prize");
  group_ = obj.Get<CanvasGroup>();
  SetDefault();
}

void UiSpeakToast::SpeaKItem::SetDefault() {
  // Taking off the row's width hides wide rows completely as well: one 400 wide is parked at x
  // -1300.
  _obj->SetLocalPosition(kParkedRightEnd - Vec2(_obj->size().x, 0));
  isuse = false;
  group_->SetAlpha(1);
}

void UiSpeakToast::SpeaKItem::SetItem(const std::string& term) {
  isuse = true;
  head->SetSprite(ItemSprite(fmt::format("tx{}", Random::Range(1, kViewerHeads + 1))));
  value->SetText(BreakComment(Localisation::Text(term)));
  // The row may still show the gift of its last comment. Step calls SetPrize after this, so a new
  // gift is not hidden again.
  prize->SetActive(false);
  Layout::Settle(*_obj);
}

void UiSpeakToast::SpeaKItem::SetPrize(PrizeKind prizeid) {
  prize->SetSprite(ClickPar::PrizeIcon(prizeid));
  prize->SetNativeSize();
  prize->SetActive(true);
}

// A row's cycle takes four steps: it slides in at y 45, climbs to 205, climbs to 365, and then
// climbs to 525 while it fades, since 365 is above kFadesAboveY. Four rows one step apart
// therefore fill every stage. The step time must stay above kMoveSeconds, because the next target
// is worked out from where the row is now.
void UiSpeakToast::SpeaKItem::SpeakAni() {
  const Vec2 place = _obj->local_position();
  if (place.x < kParkedLeftOf) {
    MoveToX(_obj, kShownX, kMoveSeconds);
    return;
  }
  MoveToY(_obj, place.y + kClimb, kMoveSeconds);
  if (place.y <= kFadesAboveY) return;
  tween = FadeTo(group_, 0, kMoveSeconds).Then(this, &SpeaKItem::SetDefault);
}

}  // namespace glamlet
