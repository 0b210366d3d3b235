/*
 * Introduces the two contestants, spins a ring of theme cards and leads into the show. SetShow
 * fills in both heads and, after a pause, has SetCase lay out the cards and start the MoveAni
 * routine. That routine turns the ring, reveals the buttons one after the other and presses play
 * itself if nobody does. A reselect changes the level and goes through SetCase again, while
 * ClickPlay opens the intro, whose callback starts the show.
 */
#include "modes/pk/ui_choose_case.h"

#include "engine/core/threads.h"
#include "foundation/prelude.h"
#include "modes/pk/ui_live.h"
#include "modes/pk/ui_live_bgin.h"
#include "services/analytics/analytics_controller_client.h"
#include "wardrobe/player/fitment_ad_data.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

constexpr float kMusicVolume = 0.5f;
constexpr float kMatchSeconds = 1;  // The two contestants have the screen to themselves.
constexpr float kReselectDelaySeconds = 1;
constexpr float kAutoPlaySeconds = 5;
constexpr int kLevelsPerReselect = 3;
constexpr int kReselectsPerAdvert = 2;

constexpr int kThemeCards = 4;
// Card 3 waits on the left, card 0 is at the centre. SetCase uses the same numbers as offsets from
// the chosen level, so neighbours on screen are neighbours in level.
constexpr int kStartingPlaces[kThemeCards] = {0, 1, 2, -1};
constexpr int kOffScreenPlace = 2;
constexpr float kCardSpacing = 600;
constexpr float offsety = -100;
constexpr float kSideScale = 0.8f;
constexpr float kPulseScale = 1.1f;
constexpr float kCardPulseSeconds = 0.2f;
constexpr int kCardPulses = 2;

// Whole turns of the ring, so that the first card ends where it began.
constexpr int kMoves = 4 * kThemeCards;

// `move` counts from 1.
float SecondsOfMove(int move) {
  // Slows the ring down in three stages. Its 16 moves take 7 * 0.1 + 6 * 0.15 + 3 * 0.2 = 2.2
  // seconds.
  if (move <= 7) return 0.1f;
  return move <= 13 ? 0.15f : 0.2f;
}

Vec2 PositionOf(int place) { return {kCardSpacing * place, offsety}; }

const PKLevelExcelItem& Level(int id) { return GlobalExcelData::pKLevelExcelData->Require(id); }

}  // namespace

UiChooseCase::MapItem::MapItem(Object& ts) : icon(ts.Get<Image>()) { UiItemBase::Init(ts); }

void UiChooseCase::MapItem::SetCase(int Case) {
  const int maxcase = ConstantInt(Constant::kPkLevelLimit);
  // One correction each way is enough, as the cards reach from one level below the chosen one to
  // two above it. With a limit of 50, level 0 shows 50 and level 51 shows 1.
  if (Case <= 0) Case = maxcase;
  if (Case > maxcase) Case -= maxcase;
  icon->SetSprite(UiManager::_instance->LoadSprite(AssetsPath::CaseSmItemPath +
                                                   std::to_string(Level(Case).Img)));
}

void UiChooseCase::MapItem::ScaleAni() {
  ScaleTo(_obj, kPulseScale, kCardPulseSeconds).ThereAndBack(kCardPulses);
}

void UiChooseCase::MapItem::JumpTo(int place) {
  // A slide left running would pull the card away from the place it has just been given.
  KillTweens(_obj);
  _obj->SetAnchoredPosition(PositionOf(place));
}

void UiChooseCase::MapItem::SlideTo(int place, float seconds) {
  MoveTo(_obj, PositionOf(place), seconds, Space::kAnchored).With(Ease::kLinear);
  ScaleTo(_obj, place == 0 ? 1 : kSideScale, seconds).With(Ease::kLinear);
}

void UiChooseCase::Init(Object& obj) {
  UiBase::Init(obj);
  roleown.Init(*Find("Role/Role0"));
  roleai.Init(*Find("Role/Role1"));
  OtherRoot = Find("OtherRoot");
  // The order of this list is the order of the ring, which CardAfterCentre counts along.
  for (int i = 0; i < kThemeCards; ++i) {
    MapList.emplace_back(*OtherRoot->Find(fmt::format("CaseItem{}", i)));
  }
  Text_Head = OtherRoot->Find<Text>("HeadRoot/value");
  Bt_Play = OtherRoot->Find<Button>("Bt_Play");
  Bt_ReStart = OtherRoot->Find<Button>("Bt_Restart");
  Bt_Play->OnClick(this, &UiChooseCase::ClickPlay);
  Bt_ReStart->OnClick(this, &UiChooseCase::ClickRestart);
  ScaleTo(Bt_Play, kPulseScale, 1).ThereAndBack(Tween::kForever);
}

void UiChooseCase::SetShow(int CurCase) {
  Show();
  SoundHelper::PlayMusic("bgm_pk", kMusicVolume);
  CurUseCase = CurCase;
  roleown.SetItem(PlayerData::name, PlayerData::Fans, PlayerData::iconindex);
  roleai.SetItem();
  OtherRoot->SetActive(false);
  Delay(this, kMatchSeconds, [this] {
    OtherRoot->SetActive(true);
    SetCase();
  });
}

void UiChooseCase::SetCase() {
  // Ends an earlier MoveAni first. Otherwise its pending automatic play would still fire in the
  // middle of the new spin.
  StopRoutines();
  Bt_Play->SetActive(false);
  Bt_ReStart->SetActive(false);
  CurAniIndex = 0;
  for (int i = 0; i < kThemeCards; ++i) {
    MapList[i].JumpTo(kStartingPlaces[i]);
    MapList[i].SetScale(i == CurUseCase ? 1 : kSideScale);
    // For level 7 the four cards show 7, 8, 9 and 6.
    MapList[i].SetCase(CurUseCase + kStartingPlaces[i]);
  }
  StartRoutine(MoveAni());
}

Routine UiChooseCase::MoveAni() {
  for (int move = 1; move <= kMoves; ++move) {
    TurnRing(SecondsOfMove(move));
    SoundHelper::PlayEffect("choose_bg");
    // Random titles flicker by until the last move, which must show the real one, since card 0
    // with the chosen level comes to rest there.
    Text_Head->SetTerm(move == kMoves
                           ? Level(CurUseCase).TitleID
                           : Random::Pick(GlobalExcelData::pKLevelExcelData->items).TitleID);
    co_await Seconds(SecondsOfMove(move));
  }
  MapItem& chosen = CardAfterCentre(0);
  chosen.SetPanelFirst();
  chosen.ScaleAni();
  Bt_Play->SetActive(true);
  // Play can be pressed at once, reselect a second later, and five seconds after that the show
  // starts by itself.
  co_await Seconds(kReselectDelaySeconds);
  Bt_ReStart->SetActive(true);
  co_await Seconds(kAutoPlaySeconds);
  ClickPlay();
}

// The card that left on the left comes back in from the right.
void UiChooseCase::TurnRing(float seconds) {
  CurAniIndex = (CurAniIndex + 1) % kThemeCards;
  // From the start, the first turn puts card 1 at the centre and card 2 next to it. On the second,
  // card 3 has slid out to -2, so it jumps to 2 before it slides in to 1. Without the jump it
  // would cross the whole screen.
  CardAfterCentre(1).JumpTo(kOffScreenPlace);
  for (int place = -kOffScreenPlace; place < kOffScreenPlace; ++place) {
    CardAfterCentre(place).SlideTo(place, seconds);
  }
}

UiChooseCase::MapItem& UiChooseCase::CardAfterCentre(int places) {
  // Adding the ring's size keeps the remainder from going negative: one place before card 0 is (0
  // - 1 + 4) % 4 = card 3.
  return MapList[(CurAniIndex + places + kThemeCards) % kThemeCards];
}

void UiChooseCase::ClickRestart() {
  // Has to come before the level is read below, or the ring would land on the old one again.
  PlayerData::CostLv(kLevelsPerReselect);
  AnalyticsControllerClient::AnalyticsUiClick("reselect");
  // The second, fourth and sixth reselects bring an advert. SetShow does not reset the count.
  if (++ShowAdNub % kReselectsPerAdvert == 0) FitmentADData::PlayResetThemeAD();
  CurUseCase = PlayerData::Level;
  SetCase();
}

// Runs from the button or from the end of MoveAni. The level is read inside the callback, so it is
// the one that holds when the intro ends.
void UiChooseCase::ClickPlay() {
  // The intro reads both head cards, so it opens before the roulette goes.
  UiLiveBgin::Ins().SetShow([] { UiLive::Ins().SetShow(PlayerData::Level); }, roleai.fans);
  // The show opens in the frame that the intro ends, which has enough to do with its dancers.
  MainThread::Post(&UiLive::ReadAhead);
  Hide();
}

}  // namespace glamlet
