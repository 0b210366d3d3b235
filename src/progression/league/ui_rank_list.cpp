/*
 * Fills the league screen from PlayerData and, when LastRank holds an old place, animates the
 * player's row from there to her new one. SetShow runs UpdateItem before SetContentPos, because
 * the scroll sums need content that is already filled and laid out. Places count from 1, and RowAt
 * hides the split between the podium's rows and the list's. The settlement is a chain of timed
 * steps that ends in EndSettlement, which clears LastRank so that it plays once.
 */
#include "progression/league/ui_rank_list.h"

#include <algorithm>

#include "engine/ui/layout.h"
#include "foundation/prelude.h"
#include "foundation/ui/loading_panel.h"
#include "foundation/ui/ui_comm_bg.h"
#include "progression/main/ui_main.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

constexpr int kTermLeagueNames = 1500;  // Plus the level.
constexpr int kFirstCupChild = 4;
constexpr Color kTitleOutlines[] = {Color::FromBytes(180, 85, 28), Color::FromBytes(62, 92, 153),
                                    Color::FromBytes(189, 99, 1), Color::FromBytes(122, 71, 179)};
constexpr int kCountdownSeconds = 600;
constexpr float kCloseSeconds = 0.417f;

constexpr float kRowHeight = 128;
constexpr float kScrollLead = 589;
// Where the row that the list has scrolled to lies in the window, and where the first row does.
constexpr Vec2 kRowInView{-4.55f, -370.8f};
constexpr Vec2 kFirstRowInView{-4.55f, -289.53f};

// The template celebrates the new trophy for this long, and then the list is in view.
constexpr float kAwardSeconds = 1.35f;
constexpr float kLiftSeconds = 0.5f;
constexpr float kCarrySeconds = 1;
constexpr float kLiftedScale = 1.2f;

// As if the list had no ends.
float FreeScrollFor(int place) { return kRowHeight * place - kScrollLead; }

}  // namespace

void UiRankList::Init(Object& obj) {
  Panel::Init(obj);
  animator_ = obj.Get<Animator>();
  UpBg = Find<Image>("UiRoot/bg0");
  for (int i = 0; i < kLeagues; ++i) {
    RankCurCup[i] = Find(fmt::format("UiRoot/Gift/Gift{}", kFirstCupChild + i));
  }
  RankText = Find<Text>("UiRoot/RankTiltle");
  TimeBg = Find<Image>("UiRoot/timebg");
  LastTime = Find<Text>("UiRoot/timebg/time");
  list_ = Find<CanvasGroup>("UiRoot/ScrollView");
  Content = list_->Find("Viewport/Content");
  AniRank.Init(*Find("UiRoot/RankItemAni"));
  Find<Button>("UiRoot/Bt_Close")->OnClick(this, &UiRankList::OnClickClose);
  BuildRows();
}

void UiRankList::BuildRows() {
  const Ref<Object> model = Content->Find("RankItem");
  for (size_t i = 0; i < rankItems.size(); ++i) {
    // The template's own row becomes row 0 and is the model for the other 96, so place 4 is named
    // "0" and place 100 "96".
    const Ref<Object> row = i == 0 ? model : Content->AddCopyOf(*model);
    row->SetName(std::to_string(i));
    rankItems[i].Init(*row);
  }
  for (size_t i = 0; i < FirstRank.size(); ++i) {
    FirstRank[i].Init(*Find(fmt::format("UiRoot/RankItem{}", i)));
  }
}

void UiRankList::SetShow() {
  // A closing still under way would otherwise hide the panel that is being shown again.
  leaving_.Kill();
  Show();
  SetPanelFirst();
  UpdateItem();
  SetContentPos();
}

void UiRankList::UpdateItem() {
  const int level = PlayerData::TrophyCupLev;
  UpBg->SetSprite(LeagueSprite("rank_frm_pannel_", level));
  TimeBg->SetSprite(LeagueSprite("rank_frm_time_", level));
  for (int i = 0; i < kLeagues; ++i) RankCurCup[i]->SetActive(i == level - 1);
  RankText->SetTerm(kTermLeagueNames + level);
  RankText->SetOutlineColor(kTitleOutlines[std::clamp(level, 1, kLeagues) - 1]);
  Find<Text>("UiRoot/headbg/headText")
      ->SetTerm(level < PlayerData::kTopLeague ? "league_goal" : "league_goal_top");
  StartCountdown();

  const std::vector<RankPeople>& league = PlayerData::rankPeoples;
  for (int place = 1; place <= kPlaces; ++place) {
    if (place <= std::ssize(league)) {
      RowAt(place).SetItem(league[place - 1]);
    } else {
      RowAt(place).Hide();
    }
  }
  Layout::Settle(*Content);
}

void UiRankList::StartCountdown() {
  // Showing the list again must not leave a second timer writing to the same text.
  countdown_.Kill();
  countdown_ = Lumo::Tools::Instance().RepeatInterval(
      this, true, kCountdownSeconds, 1, [this] { LastTime->SetText(GetCurTime()); }, {});
}

std::string UiRankList::GetCurTime() {
  const DateTime now = WallClock::Now();
  // At 10:00:30 this is 86400 - 36030 = 50370 seconds, which prints as 13:59:30; exactly at
  // midnight it prints 24:00:00.
  const int64_t left = now.Date() + kSecondsPerDay - now;
  return fmt::format("{:02}:{:02}:{:02}", left / kSecondsPerHour,
                     left % kSecondsPerHour / kSecondsPerMinute, left % kSecondsPerMinute);
}

RankItem& UiRankList::RowAt(int place) {
  // Place 3 is FirstRank[2] and place 4 is rankItems[0]; at() throws for a place outside 1 to 100.
  return place <= kPodiumPlaces ? FirstRank.at(place - 1) : rankItems.at(place - kPodiumPlaces - 1);
}

float UiRankList::ScrollFor(int place) const {
  const float end = Content->size().y - Content->parent()->size().y;
  // The outer max matters when the content is shorter than its window: end is then negative, and
  // the list stays at 0.
  return std::max(std::min(FreeScrollFor(place), end), 0.f);
}

void UiRankList::JumpTo(int place) { Content->SetAnchoredPosition({0, ScrollFor(place)}); }

void UiRankList::SetContentPos() {
  // A settlement cut short by reopening starts over: UpdateItem has made the rows it refilled
  // visible again, and LastRank is still set.
  settlement_.Kill();
  AniRank.Hide();
  const RankPeople* own = PlayerData::OwnRank();
  const int place = own ? own->ranknub : 0;
  const bool settles = own && PlayerData::LastRank != PlayerData::kNoRank;
  // A drag would pull the list from under the lifted row.
  list_->SetTakesTouch(!settles);
  if (settles) return Settle(PlayerData::LastRank, place);
  animator_->Play("UiRankOpen");
  JumpTo(place);
}

// The settlement.

void UiRankList::Settle(int from, int to) {
  const bool on_podium = to <= kPodiumPlaces;
  animator_->Play("UiRankSettlement");
  JumpTo(from);
  SoundHelper::PlayEffect(on_podium ? "get_trophy1" : "get_trophy");
  if (on_podium) {
    settlement_ = Delay(this, kAwardSeconds, [=, this] { TakePodium(to); });
    return;
  }
  // The steps fall at 1.35, 1.85, 2.85 and 3.35 seconds after the start.
  settlement_ = Sequence(this)
                    .Wait(kAwardSeconds)
                    .Call(this, [=, this] { LiftRow(from, to); })
                    .Wait(kLiftSeconds)
                    .Call(this, [=, this] { CarryRow(to); })
                    .Wait(kCarrySeconds)
                    .Call(this, [=, this] { SetRowDown(from, to); })
                    .Wait(kLiftSeconds)
                    .Then(this, &UiRankList::EndSettlement);
}

void UiRankList::TakePodium(int place) {
  RowAt(place).object().Get<Animator>()->Play(fmt::format("UiRankRankItem{}", place - 1));
  EndSettlement();
}

void UiRankList::LiftRow(int from, int to) {
  // Both rows turn transparent rather than inactive, so the layout keeps a gap at each end of the
  // journey.
  RowAt(from).SetSeen(false);
  RowAt(to).SetSeen(false);
  AniRank.SetItem({.ranknub = from,
                   .name = PlayerData::name,
                   .iconindex = PlayerData::iconindex,
                   .cupnub = PlayerData::Trophy,
                   .isown = true});
  AniRank.object().SetWorldPosition(RowAt(from).object().world_position());
  ScaleTo(AniRank.object(), kLiftedScale, kLiftSeconds);
}

// Mostly the list slides under the row. Near its ends, where it cannot, the row goes the rest.
void UiRankList::CarryRow(int to) {
  const float scroll = ScrollFor(to);
  const Vec2 shortfall{0, FreeScrollFor(to) - scroll};
  // Place 4 falls short by -77 and would land at -370.8 + 77 = -293.8, so it has a spot of its own
  // at -289.53. At the bottom, a list that stops 100 short leaves the row 100 lower, at -470.8.
  const Vec2 landing = to == kPodiumPlaces + 1 ? kFirstRowInView : kRowInView - shortfall;
  MoveToY(Content, scroll, kCarrySeconds, Space::kAnchored);
  MoveTo(AniRank.object(), landing, kCarrySeconds);
}

void UiRankList::SetRowDown(int from, int to) {
  ScaleTo(AniRank.object(), 1, kLiftSeconds);
  RowAt(from).SetSeen(true);
  RowAt(to).SetSeen(true);
  RowAt(to).isown->object().Get<Animator>()->Play("ownbgOpen");
}

void UiRankList::EndSettlement() {
  AniRank.Hide();
  list_->SetTakesTouch(true);
  PlayerData::LastRank = PlayerData::kNoRank;
}

// Leaving.

void UiRankList::OnClickClose() {
  if (GameOnlyTime::_instance->gametypeid != GameMode::kVersus) return Hide();
  // After a versus show the list gives way to the main screen through the loading panel, and
  // SetActive(false) skips the closing animation.
  UiCommBg::Ins().SetDefault();
  LoadingPanel::Ins().SetShow(Bind(this, [this] { SetActive(false); }),
                              [] { UiMain::Ins().SetShow(); });
}

void UiRankList::Hide() {
  if (leaving_.playing()) return;
  animator_->Play("UiRankClose");
  // This calls Panel::Hide, since the Hide of this class would only start another closing.
  leaving_ = Delay(this, kCloseSeconds, [this] { Panel::Hide(); });
}

}  // namespace glamlet
