/*
 * Runs the hub screen: it fills the cards and the mini league table from PlayerData, keeps the one
 * character, and sends each button to a mode or a pop-up. SetShow rebuilds the whole screen, while
 * ShowUi only slides the controls back and renews the time left. HideAni leaves the character
 * standing, and Hide takes the panel away. Half a second after either way of showing,
 * CheckShowUiSort starts at most one thing that is due, unless HideAni has stopped the wait.
 */
#include "progression/main/ui_main.h"

#include <algorithm>

#include "foundation/prelude.h"
#include "foundation/ui/load_spine_panel.h"
#include "foundation/ui/loading_panel.h"
#include "foundation/ui/ui_comm_bg.h"
#include "modes/ootd/ui_ootd_begin.h"
#include "modes/order/ui_order.h"
#include "modes/pk/ui_choose_case.h"
#include "modes/solo/one_live_panel.h"
#include "modes/vote/ui_daily.h"
#include "progression/codex/ui_codex.h"
#include "progression/guide/ui_guide_mask.h"
#include "progression/league/ui_rank_list.h"
#include "progression/settings/ui_setting.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytics_controller_client.h"
#include "wardrobe/avatar/move_line.h"
#include "wardrobe/avatar/moves.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/dress/dress_tools.h"
#include "wardrobe/dress/kept_look.h"
#include "wardrobe/player/player_data.h"
#include "wardrobe/screens/dress_room/dress_panel.h"

namespace glamlet {
namespace {

using Analytics = AnalyticsControllerClient;

constexpr int kTermCollection = 1007;
constexpr int kTermAlreadyVoted = 1703;
constexpr int kDressingRoomBackground = 22;
constexpr int kFansForRating = 300;
constexpr float kCheckDelay = 0.5f;
constexpr float kNewTableDelay = 5.16f;
// The new table is filled 0.09 seconds before the league list opens.
constexpr float kMoveUpSeconds = 5.25f;

void EnterMode(GameMode mode) { GameOnlyTime::_instance->ChangeGameTypeId(mode); }

void Perform(SpinePeoPleItem& person, int move, Speaker speaker) {
  // When this returns false the move's own effect plays instead: move 7 gives "interactive7".
  if (!PlayMoveWithLine(person, move, speaker)) {
    SoundHelper::PlayEffect(fmt::format("interactive{}", move));
  }
}

}  // namespace

void UiMain::Init(Object& obj) {
  Panel::Init(obj);
  Bt_Live = Find<Button>("ButtonRoot/Bt_Live");
  Bt_OnLive = Find<Button>("ButtonRoot/Bt_OnLive");
  Bt_DressUp = Find<Button>("ButtonRoot/Bt_DressUp");
  Bt_TuJian = Find<Button>("Bt_TuJian");
  Bt_Play = Find<Button>("Bt_Play");

  Bt_Live->OnClick(this, &UiMain::ClickLive);
  Bt_OnLive->OnClick(this, &UiMain::ClickOneLive);
  Bt_DressUp->OnClick(this, &UiMain::ClickDressUp);
  Bt_TuJian->OnClick(this, &UiMain::ClickCodexBtn);
  Bt_Play->OnClick(this, &UiMain::ClickPlayPoeple);
  Find<Button>("Bt_Order")->OnClick(this, &UiMain::ClickOrder);
  Find<Button>("Bt_Ootd")->OnClick(this, &UiMain::ClickOotd);
  Find<Button>("Bt_Daily")->OnClick(this, &UiMain::ClickDaily);
  Find<Button>("RoleItem/Bt_Setting")->OnClick(this, &UiMain::ClcikSetting);
  Find<Button>("RankRoot/Bt_Rank")->OnClick(this, &UiMain::ClickRank);

  panelAnim = obj.Get<Animator>();
  panelAnim->OnEvent("OnAnimHide", this, &UiMain::OnAnimHide);
  panelAnim->OnEvent("OnAnimClose", this, &UiMain::OnAnimClose);
  OOTDtext = Find<Text>("Bt_Ootd/textname");
  Dailytext = Find<Text>("Bt_Daily/textname");
  LocalText = Find<Text>("Bt_TuJian/textname");
  RankRoot = Find("RankRoot");
  for (size_t i = 0; i < mainRankItems.size(); ++i) {
    mainRankItems[i].Init(*RankRoot->Find(fmt::format("RankItem{}", i)));
  }

  dimonditem.Init(*Find("CoinItem"));
  dimonditem.Follow(CoinType::kDiamonds);
  roleItem.Init(*Find("RoleItem"));
  roleItem.FollowPlayer();
  LumoSDK::EventCenter::AddListener(CommonEventName::UpdateLa, this,
                                    [this](int /*language*/) { UpdateText(); });
}

// Showing and hiding.

void UiMain::SetShow() {
  Show();
  AdsController::ShowBanner();
  UpdateOOTDText();
  SetRank();
  ShowPlayer();
  dimonditem.SetItem(CoinType::kDiamonds);
  ShowCharacter();
  UpdateText();
  StartRoutine(CheckSoon());
  EnterMode(GameMode::kHome);
  Bt_Play->SetActive(true);
  SoundHelper::PlayMusic("bgm_main");
}

void UiMain::ShowCharacter() {
  const int person = ConstantInt(Constant::kPlayerPerson);
  // She is built on the first showing only; later ones reuse her and just renew the person and the
  // clothes.
  if (!MainPoeple) {
    const int body = GlobalExcelData::peopleExcelData->Require(person).Body;
    MainPoeple = std::make_unique<SpinePeoPleItem>(*Find("peopleroot"), body, false);
    // The back layer is an object of its own, so it needs the same place and scale as the front,
    // or the two would come apart.
    for (const Ref<Object>& layer : {MainPoeple->GetTransform(), MainPoeple->peopelback}) {
      layer->SetLocalPosition(kStandPosition);
      layer->SetScale(kStandScale);
    }
    DressData::Instance().SetSpine(*MainPoeple);
  }
  MainPoeple->InitData(person);
  MainPoeple->DressBody(DressData::Instance().MainBodyDataDic);
}

void UiMain::ShowUi() {
  AdsController::ShowBanner();
  UiCommBg::Ins().SetDefault();
  panelAnim->Play("UiMainOpen");
  EnterMode(GameMode::kHome);
  UpdateOOTDText();
  StartRoutine(CheckSoon());
}

void UiMain::HideAni() {
  StopRoutines();  // A check still to come would act on the next screen.
  panelAnim->Play("UiMainHide");
  UiGuideMask::Ins().Hide();
}

void UiMain::OnAnimHide() {
  // The action is cleared before it runs, so it may set a new callAction for the next time without
  // losing it.
  if (const Action call = std::exchange(callAction, nullptr)) call();
}

void UiMain::Hide() {
  UiGuideMask::Ins().Hide();
  Panel::Hide();
}

void UiMain::ShowPlayer() {
  roleItem.SetItem(PlayerData::name, PlayerData::Fans, PlayerData::iconindex);
}

void UiMain::UpdateOOTDText() {
  const std::string time_left = TimeLeftToday(WallClock::Now());
  OOTDtext->SetText(time_left);
  Dailytext->SetText(time_left);
}

void UiMain::UpdateText() { LocalText->SetTerm(kTermCollection); }

void UiMain::SetRank() {
  RankRoot->SetActive(PlayerData::Trophy != 0);
  if (!RankRoot->active()) return;

  const std::vector<RankPeople>& league = PlayerData::rankPeoples;
  // This index counts from 0, and a league without her gives the league's size.
  const int own = std::ranges::find_if(league, &RankPeople::isown) - league.begin();
  // Her row sits in the middle where it can: index 10 of 50 starts at 9, while the last, 49,
  // starts at 47 to fill all three rows.
  const int start = MiniTableStart(own, std::ssize(league));
  const int first_item = own <= LeagueRow::kMedalPlaces ? 0 : kMiniTableRows;
  // Every row goes first, because an earlier call may have filled the other set.
  for (MainRankItem& item : mainRankItems) item.Hide();
  for (int i = 0; i < kMiniTableRows && start + i < std::ssize(league); ++i) {
    mainRankItems[first_item + i].SetItem(league[start + i]);
  }
}

// What happens by itself.

Routine UiMain::CheckSoon() {
  co_await Seconds(kCheckDelay);
  CheckShowUiSort();
}

// The order of the branches is the priority: an unfinished tutorial comes first, then the rating
// prompt, then a move up, and whatever loses waits for the next check. The hint for the book needs
// guideindex to be exactly kGuideShowsPlayed, so it stops once ClickCodexBtn has moved that on.
void UiMain::CheckShowUiSort() {
  const int steps_done = PlayerData::guideindex;
  if (steps_done < kGuideShowsPlayed) {
    UiGuideMask::Ins().SetShow(GuideStep{steps_done + 1});
  } else if (PlayerData::Fans >= kFansForRating && !PlayerData::isshowgooddes) {
    Lumo::Tools::Instance().openPraise();
  } else if (PlayerData::CheckUpRank()) {
    PlayMoveUp();
  } else if (steps_done == kGuideShowsPlayed && PlayerData::Diamond >= kGuideSuitDiamonds) {
    UiGuideMask::Ins().SetShow(GuideStep::kBook);
  }
}

void UiMain::PlayMoveUp() {
  UiManager::_instance->ShowNotClick(true);
  // This comes before the level is read, because the clip's name runs from the level below to the
  // new one, as in UiMainRankAni2_3 for level 3.
  PlayerData::UpRankPoeple();
  SoundHelper::PlayEffect("upgrade");
  const int level = PlayerData::TrophyCupLev;
  Find<Animator>("rankani")->Play(fmt::format("UiMainRankAni{}_{}", level - 1, level));
  // Until then the table keeps what SetRank last put there, although UpRankPoeple has already run.
  Delay(this, kNewTableDelay, &UiMain::SetRank);
  // The last call in here answers ShowNotClick(true) above; a way out added before it must do so
  // too.
  Delay(this, kMoveUpSeconds, [] {
    UiRankList::Ins().SetShow();
    UiManager::_instance->ShowNotClick(false);
  });
}

// The character.

void UiMain::ClickPlayPoeple() {
  Analytics::AnalyticsUiClick("role");
  // The click is counted in any mode, but she performs only at home, since other screens borrow
  // her.
  if (GameOnlyTime::_instance->gametypeid != GameMode::kHome) return;
  const std::vector<int> moves = ConstantInts(Constant::kTapMoves);
  // On an empty list at() throws before the % below could divide by zero. With 3 moves the index
  // runs 0, 1, 2 and then 0 again.
  const int move = moves.at(ClickPeopleIndex);
  ClickPeopleIndex = (ClickPeopleIndex + 1) % moves.size();
  Perform(*MainPoeple, move, Speaker::kPlayer);
}

void UiMain::PlayPoeple(int aniid) { Perform(*MainPoeple, aniid, Speaker::kRival); }

void UiMain::ResetMainPoeple() {
  // Her own clothes go back on before SaveDressBody is called, and the look that ClickOneLive and
  // ClickOotd had remembered is released last.
  MainPoeple->DressBody(PlayerData::savedress);
  DressData::Instance().SaveDressBody();
  KeptLook::Release();
}

// The modes.

void UiMain::ClickDressUp() {
  Analytics::AnalyticsUiClick("dress");
  // She is set idling first, as she stays in view while the controls slide away.
  MainPoeple->SetAnimation(kMoveIdle, true);
  HideAni();
  const auto open_dressing_room = [] {
    DressData::Instance().PanelType = DressPanelType::Normal;
    DressPanel::Ins().Show();
    SoundHelper::PlayMusic("bgm_single");
    EnterMode(GameMode::kDress);
    Analytics::AnalyticsGameBegin("dress", ++PlayerData::BeginPlayNub);
    UiCommBg::Ins().SetPlace(kDressingRoomBackground);
  };
  LoadingPanel::Ins().SetShow(open_dressing_room, {});
}

void UiMain::ClickLive() {
  Analytics::AnalyticsUiClick("PK");
  MainPoeple->SetAnimation(kMoveIdle, true);
  Analytics::AnalyticsGameBegin("PK", PlayerData::Level);
  const auto open_roulette = [] {
    UiChooseCase::Ins().SetShow(PlayerData::Level);
    EnterMode(GameMode::kVersus);
    // Unlike the dressing room and the solo show, which leave the character standing, this takes
    // away the whole panel once the roulette is up.
    Ins().Hide();
  };
  LoadingPanel::Ins().SetShow(open_roulette, {});
}

void UiMain::ClickOneLive() {
  Analytics::AnalyticsUiClick("live");
  KeptLook::Remember();
  MainPoeple->SetAnimation(kMoveIdle, true);
  Analytics::AnalyticsGameBegin("live", PlayerData::OneLevel);
  HideAni();
  const auto open_intro = [] {
    Analytics::AnalyticsGameProgress("live_start", PlayerData::OneLevel);
    SoundHelper::PlayMusic("bgm_single");
    OneLivePanel::Ins().SetShow();
    EnterMode(GameMode::kSolo);
  };
  LoadingPanel::Ins().SetShow(open_intro, {});
}

void UiMain::ClickOrder() { LoadSpinePanel::Ins().SetShow(UiOrder::Enter, {}); }

void UiMain::ClickOotd() {
  Analytics::AnalyticsUiClick("live");
  KeptLook::Remember();
  UiOotdBegin::Ins().SetShow();
}

void UiMain::ClickDaily() {
  // A repeat visit gets only the toast: it returns before EnterMode, so the game stays in the mode
  // it was in.
  if (PlayerData::GetDayDailyCoin) {
    Analytics::AnalyticsUiClick("Vote_complete");
    DressTools::Instance().ShowToastTip(ToastType::LangID, kTermAlreadyVoted);
    return;
  }
  Analytics::AnalyticsUiClick("Vote_start");
  EnterMode(GameMode::kVote);
  const auto open_vote = [] {
    Analytics::AnalyticsGameBegin("Vote", DressData::TodaysRow());
    UiDaily::Ins().SetShow();
    Ins().Hide();
  };
  LoadingPanel::Ins().SetShow(open_vote, {});
}

// The pop-ups.

void UiMain::ClickCodexBtn() {
  Analytics::AnalyticsUiClick("collection_main");
  // It moves on only from exactly kGuideShowsPlayed, so opening the book early skips no step and
  // opening it later sets nothing back.
  if (PlayerData::guideindex == kGuideShowsPlayed) PlayerData::guideindex = kGuideBookOpened;
  UiCodex::Ins().SetShow();
}

void UiMain::ClcikSetting() {
  Analytics::AnalyticsUiClick("avatar");
  UiSetting::Ins().SetShow();
}

void UiMain::ClickRank() {
  Analytics::AnalyticsUiClick("ranking");
  UiRankList::Ins().SetShow();
}

}  // namespace glamlet
