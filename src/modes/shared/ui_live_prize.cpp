/*
 * Draws a gift for a viewer, pays it and sends its line across the screen. SetShow draws the gift,
 * PlayItemAni looks for a free row, and that row pays in SetItem before SpeakAni moves it. The
 * isuse flag reserves a row: SpeakAni sets it, and Free clears it once the line is across.
 */
#include "modes/shared/ui_live_prize.h"

#include <algorithm>

#include "foundation/prelude.h"
#include "foundation/tables/cells.h"
#include "modes/shared/ui_prize_show.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

constexpr int kTermSent = 1301;
constexpr int kNoGift = 0;
constexpr int kNoEffect = -1;

// A line starts at the right edge, at some depth below the top, and leaves well past the left one.
constexpr float kStartX = -6;
constexpr int kLeastDepth = 311;
constexpr int kGreatestDepth = 501;
constexpr float kOvershoot = 500;
constexpr float kCrossSeconds = 5;
constexpr float kFadeSeconds = 2;

}  // namespace

int GiftFromPool(const std::string& prizepool, int draw) {
  for (const std::vector<int>& entry : Cells::IntGroups(prizepool)) {
    const int gift = entry.at(0), chance = entry.at(1);
    // The draw is measured against what the earlier chances have left. With "5_30&6_70" a draw of
    // 45 fails 45 < 30, becomes 15, and 15 < 70 picks gift 6.
    if (draw < chance) return gift;
    draw -= chance;
  }
  return kNoGift;
}

void UiLivePrize::Init(Object& obj) {
  Panel::Init(obj);
  for (size_t i = 0; i < rows_.size(); ++i) {
    rows_[i].Init(*Find(fmt::format("AnchorsRoot/SpeakItem{}", i)));
  }
}

void UiLivePrize::SetShow(const std::string& peoplename, const std::string& prizepool) {
  PlayItemAni(peoplename, GiftFromPool(prizepool, Random::Range(0, 100)));
  Show();
  SetPanelFirst();
}

void UiLivePrize::PlayItemAni(const std::string& peoplename, int prizeid) {
  const auto row = std::ranges::find(rows_, false, &SpeaKItem::isuse);
  // With all four rows crossing, the gift is dropped and not paid either.
  if (row != rows_.end()) row->SetPlay(peoplename, prizeid);
}

void UiLivePrize::Hide() {
  UiPrizeShow::HideIfLoaded();
  Panel::Hide();
}

void UiLivePrize::SpeaKItem::Init(Object& obj) {
  UiItemBase::Init(obj);
  value = Find<Text>("Value");
  group_ = obj.Get<CanvasGroup>();
}

void UiLivePrize::SpeaKItem::SetPlay(const std::string& peoplename, int prizeid) {
  SetItem(peoplename, prizeid);
  SpeakAni();
}

void UiLivePrize::SpeaKItem::SetItem(const std::string& peoplename, int prizeid) {
  Show();
  const GiftExcelItem* gift = GlobalExcelData::giftExcelData->Find(prizeid);
  if (!gift) return;
  value->SetText(fmt::format("{} {} {}", peoplename, Localisation::Text(kTermSent), gift->Value));
  // A negative cost is a gain. It is paid as the line starts, whether or not the line gets across.
  PlayerData::CostDiamond(-gift->Value);
  if (gift->ShowType != kNoEffect) UiPrizeShow::Ins().SetShow(*gift);
}

void UiLivePrize::SpeaKItem::SpeakAni() {
  isuse = true;
  group_->SetAlpha(1);
  _obj->SetAnchoredPosition({kStartX, -Random::Range(kLeastDepth, kGreatestDepth + 1)});
  // On a screen 1080 wide the line ends at -1580.
  const float end_x = -Screen::width() - kOvershoot;
  // The fade is inserted at 5 - 2 = 3 seconds, so it ends together with the move, and only then is
  // the row free again.
  Sequence(this)
      .Append(MoveToX(_obj, end_x, kCrossSeconds, Space::kAnchored).With(Ease::kLinear))
      .Insert(kCrossSeconds - kFadeSeconds, FadeTo(group_, 0, kFadeSeconds))
      .Then(this, &SpeaKItem::Free);
}

void UiLivePrize::SpeaKItem::Free() {
  isuse = false;
  Hide();
}

}  // namespace glamlet
