/*
 * Runs the pop-up of the daily outfit contest from invitation to payment. SetShow fixes the stage
 * from the clock and from whether a photo was entered, and Face, the animations and the closing
 * all follow that stage. Starting goes through the loading panel to the dressing room. The result
 * is drawn once, stored in PlayerData and read back from there by the result face and by
 * PayRewards, so what is shown and what is paid agree.
 */
#include "modes/ootd/ui_ootd_begin.h"

#include <utility>

#include "foundation/app/dues.h"
#include "foundation/prelude.h"
#include "foundation/tables/cells.h"
#include "foundation/ui/click_par.h"
#include "foundation/ui/loading_panel.h"
#include "foundation/ui/ui_comm_bg.h"
#include "progression/main/ui_main.h"
#include "services/analytics/analytics_controller_client.h"
#include "wardrobe/avatar/moves.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/player/player_data.h"
#include "wardrobe/screens/dress_room/dress_panel.h"
#include "wardrobe/screens/photo/garden_tool.h"

namespace glamlet {
namespace {

using Analytics = AnalyticsControllerClient;

constexpr char kActivity[] = "OOTD";
constexpr char kTermCollected[] = "ootd_done";
constexpr float kCloseSeconds = 0.7f;

void ShowTheme(Image& picture, Text& description) {
  const OOTDExcelItem& today = DressData::GetOOTDItem();
  picture.SetSprite(UiManager::_instance->LoadSprite(
      fmt::format("{}ootd_img_{}", AssetsPath::BackImageItem, today.ShowImage)));
  // LanguageID is a list of terms: the last is the description shown here, the first is the
  // headline that SetShow uses.
  description.SetTerm(Cells::Ints(today.LanguageID).back());
}

// Run by the loading panel after ClickStart. It takes nothing from the pop-up, which ClickStart
// hides right after handing this over.
void OpenDressingRoom() {
  const OOTDExcelItem& today = DressData::GetOOTDItem();
  DressData::Instance().PanelType = DressPanelType::Ootd;
  DressPanel::Ins().Show();
  SoundHelper::PlayMusic("bgm_single");
  GameOnlyTime::_instance->ChangeGameTypeId(GameMode::kOotd);
  Analytics::AnalyticsGameBegin(kActivity, today.id);
  Analytics::AnalyticsGameProgress("OOTD_start", today.id);
  UiCommBg::Ins().SetPlace(today.BackImg);
}

// The result depends on chance, so judging again would change the ranks and rewards each time the
// pop-up opens. A filled OOtdRankList is the sign that the draw has been made.
void JudgeOncePerRun() {
  if (!PlayerData::OOtdRankList.empty()) return;
  OotdResult result = JudgeOotd(PlayerData::GetDayDressSource1, DressData::GetOOTDItem().MaxScore);
  PlayerData::OOtdRankList = std::move(result.table);
  PlayerData::GetDayDressSource2 = result.fans;
  PlayerData::GetDayDressSource3 = result.diamonds;
}

}  // namespace

void UiOotdBegin::OOtdRankItem::Init(Object& obj) {
  RankRow::Init(obj);
  ranknubtext = Find<Text>("rank");
  name = Find<Text>("name");
  cuptext = Find<Text>("nub");
  isown = Find<Image>("bg");
}

void UiOotdBegin::OOtdRankItem::SetItem(const RankPeople& rankPeople) {
  // Rank 0 occurs when the player is first: the rival ahead of her is then a record without a
  // place.
  if (rankPeople.ranknub <= 0) {
    Hide();
    return;
  }
  RankRow::SetItem(rankPeople);
  if (!rankPeople.isown) return;
  // The plain highlight comes first, then gold, silver and bronze.
  const int highlight = 1 + (has_medal() ? rankPeople.ranknub : 0);
  // Without a medal the picture is ootd_rank_you1. With one, rank 1 gives you2, rank 2 you3 and
  // rank 3 you4.
  isown->SetSprite(UiManager::_instance->LoadSprite(
      fmt::format("{}ootd_rank_you{}", AssetsPath::RankPath, highlight)));
}

void UiOotdBegin::Init(Object& obj) {
  Panel::Init(obj);
  panelAnim = obj.Get<Animator>();
  Headtext = Find<Text>("headroot/Txt_tip");
  Find<Button>("Bt_Hide")->OnClick(this, &UiOotdBegin::ClickClose);

  StartRoot = Find("StartRoot");
  BeginVal = StartRoot->Find<Text>("tipbg/Txt_tip");
  BeginCenter = StartRoot->Find<Image>("center");
  StartRoot->Find<Button>("Bt_Ad")->OnClick(this, &UiOotdBegin::ClickStart);

  WaittRoot = Find("WaitRoot");
  WaitVal = WaittRoot->Find<Text>("tipbg/Txt_tip");
  WaitCenter = WaittRoot->Find<Image>("center");

  EndRoot = Find("EndRoot");
  EndSorce1 = EndRoot->Find<Text>("icon0/txt_nub");
  EndSorce2 = EndRoot->Find<Text>("icon1/txt_nub");
  EndSorce3 = EndRoot->Find<Text>("icon2/txt_nub");
  EndMap = EndRoot->Find<Image>("picroot/center");
  EndRoot->Find<Button>("Bt_Done")->OnClick(this, &UiOotdBegin::ClickClose);
  // The template needs a child for each row, people0 to people5, in the order of the ranking.
  for (size_t i = 0; i < oOtdRankItems.size(); ++i) {
    oOtdRankItems[i].Init(*EndRoot->Find(fmt::format("rankroot/people{}", i)));
  }
}

void UiOotdBegin::SetShow() {
  Show();
  SetPanelFirst();
  Headtext->SetTerm(Cells::Ints(DressData::GetOOTDItem().LanguageID).front());
  // The stage must be set before Face is called, in the next line and in PlayFace, because Face
  // derives from it.
  stage_ = OotdStageAt(WallClock::Now().hour, PlayerData::GetDayDress);
  for (const Ref<Object>& face : {StartRoot, WaittRoot, EndRoot}) face->SetActive(face == Face());

  switch (stage_) {
    case OotdStage::kOpen:
      ShowTheme(*BeginCenter, *BeginVal);
      Analytics::AnalyticsUiClick("OOTD_start");
      SoundHelper::PlayEffect("OOTDOpen");
      break;
    case OotdStage::kJudging:
      ShowTheme(*WaitCenter, *WaitVal);
      Analytics::AnalyticsUiClick("OOTD_complete");
      break;
    case OotdStage::kJudged:
      Analytics::AnalyticsUiClick("OOTD_reward");
      SetEndRoot();
      SoundHelper::PlayEffect("OOTDReward");
      break;
  }
  PlayFace("Open");
}

Ref<Object> UiOotdBegin::Face() const {
  if (stage_ == OotdStage::kOpen) return StartRoot;
  return stage_ == OotdStage::kJudging ? WaittRoot : EndRoot;
}

void UiOotdBegin::PlayFace(std::string_view motion) {
  // Joins the face's object name and the motion: a face named StartRoot with "Open" plays
  // UiOotdBeginStartRootOpen. Renaming a face in the template therefore needs its animations
  // renamed too.
  panelAnim->Play(fmt::format("UiOotdBegin{}{}", Face()->name(), motion));
}

void UiOotdBegin::SetEndRoot() {
  // Comes first, because the numbers and rows below are read from what it stores.
  JudgeOncePerRun();
  // If no photo can be had, the template's picture stays.
  if (SpritePtr photo = GardenTool::GetSpriteForPath(GardenTool::GetDayDressSprite())) {
    EndMap->SetSprite(std::move(photo));
  }
  EndSorce1->SetNumber(PlayerData::GetDayDressSource1);
  EndSorce2->SetNumber(PlayerData::GetDayDressSource2);
  EndSorce3->SetNumber(PlayerData::GetDayDressSource3);
  for (size_t i = 0; i < oOtdRankItems.size(); ++i) {
    // JudgeOotd fills exactly kRows records, the size of this array; at() throws if the stored
    // list is shorter.
    oOtdRankItems[i].SetItem(PlayerData::OOtdRankList.at(i));
  }
  // The rewards were already taken at an earlier closing, so the button says so.
  if (PlayerData::GetDayDressCoin) EndRoot->Find<Text>("Bt_Done/label")->SetTerm(kTermCollected);
}

void UiOotdBegin::ClickStart() {
  Analytics::AnalyticsUiClick("dress");
  UiMain::Ins().MainPoeple->SetAnimation(kMoveIdle, true);
  UiMain::Ins().HideAni();
  LoadingPanel::Ins().SetShow(&OpenDressingRoom, {});
  Hide();
}

void UiOotdBegin::ClickClose() {
  // The first click starts the closing and raises the flag. Further clicks during the animation
  // would set the timers again.
  if (std::exchange(clickhide, true)) return;
  PlayFace("Close");
  // The order of the tests matters: the exchange runs in the judged stage alone, so closing an
  // earlier face does not mark the rewards as taken. The mark is set at the click, before the
  // delayed payment, so a reopened pop-up does not pay twice.
  if (stage_ == OotdStage::kJudged && !std::exchange(PlayerData::GetDayDressCoin, true)) {
    Timer::SetTimeout(kCloseSeconds, this, Dues::Owe(Bind(this, &UiOotdBegin::PayRewards)));
  }
  Timer::SetTimeout(kCloseSeconds, this, &UiOotdBegin::Hide);
}

void UiOotdBegin::PayRewards() {
  PlayerData::CostFans(PlayerData::GetDayDressSource2);
  // BeginCenter lies on the invitation's face, which is inactive in this stage; just its position
  // is used. The diamonds go in negated, 120 as -120, while the fans above go in as they are.
  ClickPar::Ins().ShowCoinAni(BeginCenter->object().world_position(),
                              UiMain::Ins().dimonditem.icon->object().world_position(),
                              -PlayerData::GetDayDressSource3, {}, kActivity);
}

}  // namespace glamlet
