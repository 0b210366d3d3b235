/*
 * Opens a panel or effect by name, with fixed sample arguments. A constant table pairs each name
 * with a plain function, and OpenSamplePanel runs the first entry whose name matches exactly. Most
 * entries go straight to the panel's own singleton, while the helper functions above the table
 * serve those that need some state prepared, several calls or a choice of layout. The game must
 * already be running, since the functions work on its live scene, tables and player data.
 */
#include "player/sample_panels.h"

#include <deque>
#include <string>

#include "engine/core/error.h"
#include "engine/scene/scene.h"
#include "foundation/tables/global_excel_data.h"
#include "foundation/ui/click_par.h"
#include "foundation/ui/net_work_panel.h"
#include "foundation/ui/ui_bubble.h"
#include "foundation/ui/ui_tip.h"
#include "modes/pk/gift_box/pk_get_diamond_panel.h"
#include "modes/pk/gift_box/pk_get_head_panel.h"
#include "modes/pk/gift_box/ui_gift.h"
#include "modes/shared/ui_live_prize.h"
#include "modes/shared/ui_prize_show.h"
#include "modes/solo/live_action_item.h"
#include "modes/solo/task_windows.h"
#include "progression/league/ui_rank_list.h"
#include "progression/shop/ui_choose_step.h"
#include "progression/shop/ui_road.h"
#include "progression/shop/ui_shop.h"
#include "services/screens/debug_console.h"
#include "services/screens/feed_back_panel.h"
#include "services/screens/ios_praise_panel.h"
#include "services/screens/sdk_debug_manager.h"
#include "wardrobe/avatar/spine_peo_ple_item.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/player/player_data.h"
#include "wardrobe/screens/spare/affirm_panel.h"
#include "wardrobe/screens/spare/new_dress_panel.h"
#include "wardrobe/screens/suit_reward/grow_cut_panel.h"

namespace glamlet {
namespace {

// Shows a console that is already in the scene before it thinks of adding one, so opening twice
// does not stack two. The layer is looked up and dereferenced in either case, so it has to exist.
void OpenDebugConsole() {
  const std::vector<Ref<DebugConsole>> consoles = Scene::FindAll<DebugConsole>();
  Object& layer = *Scene::Root().Find(UiManager::kUpCanvas);
  (consoles.empty() ? DebugConsole::AddTo(layer) : consoles.front())->ShowLog();
}

// The opener is a bare function pointer, which keeps the table constant. A lambda in it therefore
// cannot capture anything, and a variant has to be a separate function or a template instance.
struct SamplePanel {
  std::string_view name;  // Of the panel's root, and after a colon its layout.
  void (*open)();
};

// World positions for the flies: about where a collect button and a counter are.
constexpr Vec2 kFlyFrom{0, -2};
constexpr Vec2 kFlyTo{1.4f, 4.4f};

void OpenBubbles() {
  UiBubble& bubbles = UiBubble::Ins();
  bubbles.PlayBubble("1042", {-400, 500}, ArrowSide::kRight, 3, 8, Speaker::kPlayer);
  bubbles.PlayBubble("1028", {300, 400}, ArrowSide::kLeft, 3, 0, Speaker::kRival);
  bubbles.PlayBubble("1026", {400, -200}, ArrowSide::kRight, 3, 0, Speaker::kGuide);
}

// The layout is a template argument, so that each instance has an address of its own to put into
// the table. The layout with the old and new look gets another first argument than the rest.
template <TipLayout kLayout>
void OpenTip() {
  UiTip::Ins().SetShow(kLayout == TipLayout::kOldOrNewLook ? "1042" : "1026", kLayout, {}, {}, {});
}

// The gift's id is a template argument for the same reason as the tip's layout. Require looks up
// its row in the gift table, so an id added below needs a row there.
template <int kGift>
void OpenGiftEffect() {
  UiPrizeShow::Ins().SetShow(GlobalExcelData::giftExcelData->Require(kGift));
}

// The items are static because they must outlive this call. A deque leaves its elements where they
// are when it grows, so earlier items keep their addresses while each further call adds one.
void OpenLiveAction() {
  static std::deque<LiveActionItem> items;
  items.emplace_back(*UiManager::_instance->LoadItem(DressAssetsPath::LiveActionItem)).SetItem(103);
}

// The trophy count goes up first, so that the check and the list both run with the new value. This
// changes the real player data: opening the sample twice adds two trophies.
void OpenLeagueAfterAWin() {
  ++PlayerData::Trophy;
  PlayerData::CheckNeedChance();
  UiRankList::Ins().SetShow();
}

// Has her try on the first dress that is for sale.
void OpenAffirmPanel() {
  for (const DressUpExcelItem* item : DressData::OfferedItems()) {
    // Passes over what costs nothing and whatever is worn in another slot. When no item is left,
    // the loop runs out and no panel opens.
    if (item->Cost == 0 || SlotOf(item->id) != BigEquipType::Dress) continue;
    SpinePeoPleItem& her = DressData::Instance().GetSpine();
    // Has to be read before TakeOn changes her, since the panel is given both the new item and the
    // look that she had without it.
    const Look before = her.GetSpineDressData();
    her.TakeOn(item->id, /*isSave=*/false);
    return AffirmPanel::Ins().SetShow(item->id, before);
  }
}

// In alphabetical order.
constexpr SamplePanel kSamplePanels[] = {
    {"AffirmPanel", &OpenAffirmPanel},
    {"ClickZanPar",
     [] {
       // The entry bears the name of the root that appears, not of ClickPar, which several entries
       // share.
       ClickPar::Ins().ShowZan({0, 0}, 0);
     }},
    {"CoinAni", [] { ClickPar::Ins().ShowCoinAni(kFlyFrom, kFlyTo, -225, {}, "Sample"); }},
    {"DebugConsole", &OpenDebugConsole},
    {"FeedBackPanel", [] { BuiltInPanel::Open<FeedBackPanel>(); }},
    {"FlashStarPrefab",
     [] {
       ClickPar::Ins().ShowBuLing({0, 0}, 0, PosType::kLocal, 2);
     }},
    {"FlyText",
     [] {
       ClickPar::Ins().ShowFly({0, 0}, 0);
     }},
    {"GrowCutPanel", [] { GrowCutPanel::Ins().SetShow(119); }},
    {"HeartPar",
     [] {
       ClickPar::Ins().ShowHeart({0, 0}, 0, PosType::kLocal);
     }},
    {"IosPraisePanel", [] { BuiltInPanel::Open<IosPraisePanel>(); }},
    {"LiveActionItem", &OpenLiveAction},
    {"MergePar",
     [] {
       ClickPar::Ins().ShowLightCirPar({0, 0}, 0, PosType::kLocal);
     }},
    {"NetWorkPanel", [] { NetWorkPanel::Ins().Show(); }},
    {"NewDressPanel", [] { NewDressPanel::Ins().SetShow(); }},
    {"PKGetDiamondPanel", [] { PKGetDiamondPanel::Ins().SetShow(200); }},
    {"PKGetHeadPanel", [] { PKGetHeadPanel::Ins().SetShow(13); }},
    {"PrizeAni", [] { ClickPar::Ins().ShowPrizeAni(PrizeKind::kFire, kFlyFrom, kFlyTo, {}, 5); }},
    {"SDKDebugManager", [] { BuiltInPanel::Open<SDKDebugManager>(); }},
    {"TaskWindows", [] { TaskWindows::Ins().SetShow(4001, 100, "Noor"); }},
    {"UiBubble", &OpenBubbles},
    {"UiChooseStep", [] { UiChooseStep::Ins().SetShow(); }},
    {"UiGift", [] { UiGift::Ins().SetShow(/*iswinner=*/true); }},
    {"UiGift:lost", [] { UiGift::Ins().SetShow(/*iswinner=*/false); }},
    {"UiLivePrize", [] { UiLivePrize::Ins().SetShow("Noor", "5_30&6_70"); }},
    {"UiPrizeShow", &OpenGiftEffect<4>},
    {"UiPrizeShow:4", &OpenGiftEffect<4>},
    {"UiPrizeShow:5", &OpenGiftEffect<5>},
    {"UiPrizeShow:6", &OpenGiftEffect<6>},
    {"UiPrizeShow:7", &OpenGiftEffect<7>},
    {"UiPrizeShow:8", &OpenGiftEffect<8>},
    {"UiPrizeShow:9", &OpenGiftEffect<9>},
    {"UiPrizeShow:10", &OpenGiftEffect<10>},
    {"UiPrizeShow:11", &OpenGiftEffect<11>},
    {"UiRank:won", &OpenLeagueAfterAWin},
    {"UiRoad", [] { UiRoad::Ins().SetShow(UiRoad::kNoNewStage); }},
    {"UiRoad:5", [] { UiRoad::Ins().SetShow(5); }},
    {"UiShop", [] { UiShop::Ins().SetShow(UiShop::kFirstNotBought); }},
    {"UiTip", &OpenTip<TipLayout::kLeaveOrStay>},
    {"UiTip:0", &OpenTip<TipLayout::kDeclineOrWatch>},
    {"UiTip:1", &OpenTip<TipLayout::kGotIt>},
    {"UiTip:3", &OpenTip<TipLayout::kBackOrRetry>},
    {"UiTip:6", &OpenTip<TipLayout::kOldOrNewLook>},
    {"YunPar",
     [] {
       ClickPar::Ins().ShowYun({0, 0}, 0, PosType::kLocal);
     }},
};

}  // namespace

// Compares the whole name, colon included: "UiGift:lost" has an entry of its own, and "UiGift:won"
// has none and throws. The names passed on the way are gathered as the search goes, so the list is
// complete by the time that nothing has matched.
void OpenSamplePanel(std::string_view name) {
  std::string names;
  for (const SamplePanel& sample : kSamplePanels) {
    if (sample.name == name) return sample.open();
    names.append(" ").append(sample.name);
  }
  // No space follows the colon in the message, because each gathered name brings its own in front.
  throw Error("cannot open '{}', only:{}", name, names);
}

}  // namespace glamlet
