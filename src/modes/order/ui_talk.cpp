/*
 * Stages a dialogue in two halves and turns the answer into an order or a skip. SetShow opens the
 * customer's half, and once her request is typed out the next button leads to SetLeft, which types
 * the player's reply and then reveals yes and no. Yes goes through the loading panel to
 * BeginOrder, while no raises OrderLevel and shows the map again. curordercaselevel keeps the
 * order's row from SetShow until the yes.
 */
#include "modes/order/ui_talk.h"

#include <utility>

#include "foundation/prelude.h"
#include "foundation/ui/loading_panel.h"
#include "modes/order/order_rules.h"
#include "modes/order/ui_order.h"
#include "modes/order/ui_order_live.h"
#include "modes/shared/figures.h"
#include "progression/main/ui_main.h"
#include "services/analytics/analytics_controller_client.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

constexpr float kFigureScale = 0.65f;
constexpr float kTypingSeconds = 2;
constexpr float kChangeOfSpeakerSeconds = 0.7f;
constexpr float kRefusalSeconds = 1.3f;

// Returns the typing tween, so that the caller can reveal its buttons when the line is complete.
Tween Say(Ref<Text> line, int term) {
  line->SetTerm(term);
  return TypeOut(line, kTypingSeconds);
}

void BeginOrder(int level) {
  AnalyticsControllerClient::AnalyticsUiClick("order_accecpt");
  AnalyticsControllerClient::AnalyticsGameBegin(kOrderMode, level);
  UiMain::HideIfLoaded();  // An earlier order may have destroyed it already.
  UiOrder::Ins().Hide();
  UiOrderLive::Ins().SetShow(level);
}

}  // namespace

void UiTalk::Init(Object& obj) {
  Panel::Init(obj);
  animator_ = obj.Get<Animator>();
  talkright = Find("talkright");
  talkleft = Find("talkleft");
  peoplerightroot = Find("peoplerootright");
  peopleleftroot = Find("peoplerootleft");
  nameright = Find<Text>("talkright/namebg/name");
  nameleft = Find<Text>("talkleft/namebg/name");
  valright = Find<Text>("talkright/val");
  valleft = Find<Text>("talkleft/val");
  bt_next = Find<Button>("talkright/Bt_Next");
  bt_yes = Find<Button>("talkleft/Bt_Yes");
  bt_no = Find<Button>("talkleft/Bt_No");
  bt_next->OnClick(this, &UiTalk::ClickNext);
  bt_yes->OnClick(this, &UiTalk::ClickYes);
  bt_no->OnClick(this, &UiTalk::ClickNo);
}

void UiTalk::SetShow(int people, int talkid, int ordercaselevel) {
  Show();
  curordercaselevel = ordercaselevel;
  // The player's half stays hidden until SetLeft brings it in.
  peopleleftroot->SetActive(false);
  talkleft->SetActive(false);
  SetRight(people, talkid);
}

void UiTalk::SetRight(int people, int talkid) {
  animator_->Play("UiTalkRightOpen");
  const PeopleExcelItem& customer = GlobalExcelData::peopleExcelData->Require(people);
  // The body depends on the customer, so the figure is built anew for each showing, replacing an
  // earlier one.
  peopleright.emplace(*peoplerightroot, customer.Body, false);
  peopleright->InitData(people);
  peopleright->SetScale(kFigureScale);
  peopleright->DressBody();

  nameright->SetTerm(customer.Name);
  // Comes back when the two seconds of typing are over, so the request cannot be tapped away half
  // written.
  bt_next->SetActive(false);
  Say(valright, talkid).Then(this, [this] { bt_next->SetActive(true); });
}

void UiTalk::ClickNext() {
  peoplerightroot->SetActive(false);
  talkright->SetActive(false);
  SetLeft();
}

void UiTalk::SetLeft() {
  animator_->Play("UiTalkRightClose");
  // Both clips play on the same animator, so the second waits 0.7 s to let the first be seen.
  Delay(this, kChangeOfSpeakerSeconds, [this] { animator_->Play("UiTalkLeftOpen"); });
  peopleleftroot->SetActive(true);
  talkleft->SetActive(true);

  ShowPerson(peopleleft, *peopleleftroot->Find("holder"), ConstantInt(Constant::kPlayerPerson),
             {{0, 0}, kFigureScale});
  // The player appears in the outfit that DressData holds for her, unlike the customer, whose
  // DressBody call names no clothes.
  peopleleft->DressBody(DressData::Instance().GetMainBodyDataDic());

  nameleft->SetText(PlayerData::name);
  ShowAnswers(false);
  Say(valleft, kTermOrderAnswer).Then(this, [this] { ShowAnswers(true); });
}

void UiTalk::ShowAnswers(bool shown) {
  bt_yes->SetActive(shown);
  bt_no->SetActive(shown);
}

void UiTalk::ClickYes() {
  // The exchange sets the flag and returns its old value, so the first answer goes on and a later
  // tap on either button stops here.
  if (std::exchange(answered_, true)) return;
  // The level is copied into the second callback, which therefore needs nothing from this panel
  // after the first one has hidden it.
  LoadingPanel::Ins().SetShow(Bind(this, &UiTalk::Hide),
                              [level = curordercaselevel] { BeginOrder(level); });
}

void UiTalk::ClickNo() {
  if (std::exchange(answered_, true)) return;
  AnalyticsControllerClient::AnalyticsUiClick("order_refuse");
  animator_->Play("UiTalkLeftClose");
  // The panel stays up for 1.3 s to let the closing clip play, and SkipToNextOrder hides it.
  Delay(this, kRefusalSeconds, &UiTalk::SkipToNextOrder);
}

void UiTalk::SkipToNextOrder() {
  // A refused order is passed over, not offered again. The level rises before the map is shown,
  // and true makes the map glide to the customer.
  ++PlayerData::OrderLevel;
  UiOrder::Ins().SetShow(true);
  Hide();
}

}  // namespace glamlet
