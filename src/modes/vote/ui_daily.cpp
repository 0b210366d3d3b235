/*
 * Runs the vote as a loop of turns over today's list of people. SetShow loads the list, and
 * SetCase draws two people from it and shows them. A tap goes to CheckNext, which scores both,
 * reveals the result and sets a timer for NextTurn, which calls SetCase again. When the list is
 * empty, SetCase opens the reward with the count of right answers. canclick keeps taps out between
 * an answer and the next pair.
 */
#include "modes/vote/ui_daily.h"

#include <utility>

#include "foundation/prelude.h"
#include "foundation/tables/cells.h"
#include "foundation/ui/ui_comm_bg.h"
#include "modes/shared/figures.h"
#include "modes/vote/ui_daily_end.h"
#include "wardrobe/dress/dress_data.h"

namespace glamlet {
namespace {

constexpr int kTermLikes = 1802;
constexpr Footing kLeftFooting{{-270, -330}, 0.5f};
constexpr Footing kRightFooting{{270, -330}, 0.5f};
constexpr float kRevealSeconds = 1.88f;

}  // namespace

void UiDaily::GetItem::Init(Object& obj) {
  UiItemBase::Init(obj);
  Get = Find("root/get");
  No = Find("root/no");
}

void UiDaily::GetItem::SetItem(bool isget) {
  Get->SetActive(isget);
  No->SetActive(!isget);
  _obj->Get<Animator>()->Play("UiDaily_getroot");
}

void UiDaily::LikeItem::Init(Object& obj) {
  UiItemBase::Init(obj);
  LikeText = Find<Text>("HeadText");
}

void UiDaily::LikeItem::SetItem(int LikeNub) {
  Show();
  LikeText->SetText(fmt::format("{}  {}", LikeNub, Localisation::Text(kTermLikes)));
}

int UiDaily::CheckSorce(int peopleid) {
  const int bonus = DressData::GetOOTDItem().Bonus;
  int score = 0;
  for (const auto& [slot, item] : LookOf(peopleid)) {
    // The body and empty slots earn nothing. With a bonus of 10, an item worth 30 counts 40 if it
    // fits the theme and 30 if not.
    if (slot == BigEquipType::Body || item == kNoItem) continue;
    score += DressData::GetDressScore(item) + (DressData::isOOtdDress(item) ? bonus : 0);
  }
  return score;
}

void UiDaily::Init(Object& obj) {
  Panel::Init(obj);
  animator_ = obj.Get<Animator>();
  HeadText = Find<Text>("HeadBg/HeadText");
  TextCase = Find<Text>("LeftAniRoot/HeadText");
  Find<Button>("Bt_Left")->OnClick(this, &UiDaily::ClickLeft);
  Find<Button>("Bt_Right")->OnClick(this, &UiDaily::ClickRight);
  LeftClickIcon = Find("Bt_Left/icon");
  RightClickIcon = Find("Bt_Right/icon");
  likeItems.front().Init(*Find("Sorce_Left"));
  likeItems.back().Init(*Find("Sorce_Right"));
  for (size_t i = 0; i < getItems.size(); ++i) {
    getItems[i].Init(*Find(fmt::format("LeftAniRoot/getroot{}", i)));
  }
}

void UiDaily::SetShow() {
  Show();
  animator_->Play("UiDaily_Into");
  TextCase->SetNumber(0);
  SetPanelFirst();

  const std::vector<int> theme_terms = Cells::Ints(DressData::GetOOTDItem().LanguageID);
  // The first term is the heading and the last the theme; a cell with a single term fills both.
  HeadText->SetTerm(theme_terms.front());
  Find<Text>("Theme/text")->SetTerm(theme_terms.back());

  const auto& today = GlobalExcelData::dailyVoteExcelData->Require(DressData::TodaysRow());
  // The list needs an even number of ids, at most two for each of the kTurns marks. With an odd
  // number, the second draw of the last pair would find the list empty and at() would throw.
  PeopleArr = Cells::Ints(today.PeopleID);
  UiCommBg::Ins().SetPlace(today.BackImg);
  SetCase();
}

void UiDaily::SetCase() {
  if (PeopleArr.empty()) {
    // NextTurn has just opened the gate for taps. It is closed again because there is no new pair
    // to choose from.
    canclick = false;
    UiDailyEnd::Ins().SetShow(BingoNub);
    return;
  }
  LeftClickIcon->SetActive(false);
  RightClickIcon->SetActive(false);
  peopelLeft = DrawPerson();
  peopelRight = DrawPerson();
  ShowPerson(PeopleLeft, *Find("peoplerootleft"), peopelLeft, kLeftFooting);
  ShowPerson(PeopleRight, *Find("peoplerootright"), peopelRight, kRightFooting);
}

int UiDaily::DrawPerson() {
  const int index = Random::Range(0, std::ssize(PeopleArr));
  const int person = PeopleArr.at(index);
  // Taking the person off the list keeps the same entry from coming on twice, and also brings the
  // vote to its end.
  PeopleArr.erase(PeopleArr.begin() + index);
  return person;
}

void UiDaily::CheckNext(bool isclickleft) {
  // Reads and closes the gate in one go, so a second tap during the reveal cannot score the turn
  // again.
  if (!std::exchange(canclick, false)) return;
  const int left = CheckSorce(peopelLeft);
  const int right = CheckSorce(peopelRight);
  // On a tie either choice is right: at 120 to 120 both comparisons hold.
  const bool correct = isclickleft ? left >= right : right >= left;

  (isclickleft ? LeftClickIcon : RightClickIcon)->SetActive(true);
  if (correct) TextCase->SetNumber(++BingoNub);
  getItems.at(caseindex).SetItem(correct);
  // Both people left the list when they were drawn, so an empty list here means that this is the
  // last turn. A tap on the left then plays UiDaily_Exit_LeftOver.
  animator_->Play(fmt::format("UiDaily_Exit_{}{}", isclickleft ? "Left" : "Right",
                              PeopleArr.empty() ? "Over" : ""));
  likeItems.front().SetItem(left);
  likeItems.back().SetItem(right);
  Timer::SetTimeout(kRevealSeconds, this, &UiDaily::NextTurn);
}

void UiDaily::NextTurn() {
  // Must come before SetCase, which closes the gate again when nobody is left.
  canclick = true;
  ++caseindex;
  SetCase();
}

}  // namespace glamlet
