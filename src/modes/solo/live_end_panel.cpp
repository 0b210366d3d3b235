/*
 * Shows what a solo show earned, asks which look to keep, and then pays. SetShow stores the gift
 * counts, and InitUI offers the fans and a first diamond amount, which is worked out anew as gifts
 * land. A tap on collect leads through the question to PayOut, and Leave closes the screens. The
 * fields addfunc and addnub carry the offered amounts to the payment.
 */
#include "modes/solo/live_end_panel.h"

#include <numeric>

#include "foundation/prelude.h"
#include "foundation/ui/click_par.h"
#include "foundation/ui/ui_bubble.h"
#include "foundation/ui/ui_comm_bg.h"
#include "foundation/ui/ui_tip.h"
#include "modes/solo/one_live_end_panel.h"
#include "progression/main/ui_main.h"
#include "services/analytics/analytics_controller_client.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/dress/dress_tools.h"
#include "wardrobe/dress/kept_look.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

constexpr char kActivity[] = "live";
constexpr char kTermKeepOutfit[] = "1042";
constexpr float kFigureScale = 0.6675f;

}  // namespace

void LiveEndPanel::Init(Object& obj) {
  UiBase::Init(obj);
  layout_.Init(obj);
  layout_.OnCollect(this, &LiveEndPanel::Collect);
  fansItem.Init(*Find("RoleItem"));
  fansItem.FollowPlayer(/*count_up=*/true);
}

void LiveEndPanel::SetShow(const GiftCounts& prizenub) {
  Show();
  curprizenub = prizenub;
  InitUI();
}

void LiveEndPanel::Hide() {
  UiCommBg::Ins().SetDefault();
  Panel::Hide();
}

void LiveEndPanel::InitUI() {
  UiBubble::Ins().Hide();
  layout_.ShowFigure(ConstantInt(Constant::kPlayerPerson), kFigureScale)
      .DressBody(DressData::Instance().GetSpine().GetSpineDressData());
  SoundHelper::PlayEffect("level_WIN");
  AnalyticsControllerClient::AnalyticsGameEnd(kActivity, PlayerData::OneLevel, /*progress=*/1,
                                              /*score=*/0);
  StartRoutine(layout_.Celebrate());

  // The fans grow with the games played, this one included.
  addfunc = DressData::Instance().score * (PlayerData::oneLiveGameNum + 1);
  // With a score of 20 and 4 games counted, 20 * (4 + 1) = 100 fans. PayOut raises the count later
  // but pays this stored number, so the offer still holds.
  layout_.OfferFans(addfunc);
  // No gift has landed yet, so the offer starts from 0 gifts; addnub already includes
  // kCollectFactor.
  addnub = layout_.OfferDiamonds(SoloDiamonds(0));
  FlyGifts();
  const int gifts = std::reduce(curprizenub.begin(), curprizenub.end());
  Find<Text>("anibeinpos0/count")->SetText(GiftCountText(gifts));
  AnalyticsControllerClient::AnalyticsGet("gift", kActivity, 0, PlayerData::OneLevelAfter(1),
                                          gifts);
}

void LiveEndPanel::FlyGifts() {
  const Vec2 from = Find("anibeinpos0")->world_position();
  for (size_t i = 0; i < curprizenub.size(); ++i) {
    const int count = curprizenub[i];
    if (count <= 0) continue;
    // The kinds are counted from 1, so index 0 of the counts goes out as kind 1.
    ClickPar::Ins().ShowPrizeAni(static_cast<PrizeKind>(i + 1), from, layout_.DiamondsWorldPos(),
                                 Bind(this, [this, count] { CountLandedGifts(count); }), count);
  }
}

void LiveEndPanel::CountLandedGifts(int count) {
  landed_gifts_ += count;
  // Worked out from the running total: after landings of 3 and 2 the offer is the one for 5 gifts.
  addnub = layout_.OfferDiamonds(SoloDiamonds(landed_gifts_));
}

void LiveEndPanel::Collect() {
  StopRoutines();
  // The copy of addnub is made at the tap, so gifts that land while the question is open don't
  // change the payment.
  const auto choose = [this](Outfit outfit) {
    return Bind(this, [this, nub = addnub, outfit] { PayOut(nub, outfit); });
  };
  UiTip::Ins().SetShow(kTermKeepOutfit, TipLayout::kOldOrNewLook, {}, choose(Outfit::kOld),
                       choose(Outfit::kNew));
}

// The game counts only now, with its fans, so that no save ever holds the one without the other.
void LiveEndPanel::PayOut(int nub, Outfit outfit) {
  if (outfit == Outfit::kNew) KeptLook::Release();
  ++PlayerData::oneLiveGameNum;
  PlayerData::CostOneLv(1);
  PlayerData::CostFans(addfunc);
  // Leave waits until the diamonds have landed, so the panel stays up while they fly.
  layout_.PayOut(nub, Bind(this, [this, outfit] { Leave(outfit); }), "LiveEnd");
}

void LiveEndPanel::Leave(Outfit outfit) {
  Hide();
  UiMain& main_screen = UiMain::Ins();
  // Brings back what OneLiveEndPanel::OpenResult hid on the main screen.
  main_screen.Find("peopleroot")->SetActive(true);
  main_screen.ShowUi();
  if (outfit == Outfit::kOld) main_screen.ResetMainPoeple();
  OneLiveEndPanel::Ins().Hide();
  DressTools::PlayMainBodyScale(Framing::kReset);
}

}  // namespace glamlet
