/*
 * Leads the player through the tutorial one step at a time, with ShowStep as the common path. It
 * clears what the last step left, then either insists on a main-screen button or lays the hand on
 * a control. An insisted step ends in FinishStep, which brings back her figure, passes the tap to
 * the real button and records progress in PlayerData::guideindex. The later steps do not record
 * theirs here.
 */
#include "progression/guide/ui_guide_mask.h"

#include <array>

#include "foundation/prelude.h"
#include "progression/codex/ui_codex.h"
#include "progression/main/ui_main.h"
#include "wardrobe/avatar/move_line.h"
#include "wardrobe/avatar/moves.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/player/player_data.h"
#include "wardrobe/screens/dress_room/dress_panel.h"

namespace glamlet {
namespace {

constexpr int kGuidePerson = 9999;
constexpr int kFirstMoveOfRouteB = 140004;
constexpr int kFirstMoveOfRouteC = 140007;
constexpr float kHoleRadius = 140;
constexpr float kHandPulseScale = 1.1f;
constexpr float kHandPulseSeconds = 1;
constexpr Vec2 kHandOffset{0.4f, -0.2f};
constexpr Vec2 kEdgeHandOffset{0.1f, -0.2f};  // For a control by the right edge.

}  // namespace

struct UiGuideMask::Route {
  // Pointers to members, so a route names its buttons and ShowStep looks them up on UiMain when
  // the step is shown.
  std::array<Ref<Button> UiMain::*, kGuideShowsPlayed> buttons;
  int first_move;  // Each step has the next "MoveAnime" row.
  GuideStep last_step;
};

void UiGuideMask::Init(Object& obj) {
  Panel::Init(obj);
  MaskImg = Find<Image>("bg");
  hands = Find<Image>("handsicon");
  effecthands = Find("effect_guide");
  ScaleTo(hands, kHandPulseScale, kHandPulseSeconds).ThereAndBack(Tween::kForever);
}

void UiGuideMask::Hide() {
  if (GuidePoeple) {
    // The figure and its peopelback are destroyed separately, and both must go before the pointer
    // that leads to them is dropped. SetPeople builds a new figure next time.
    GuidePoeple->object().Destroy();
    GuidePoeple->peopelback->Destroy();
    GuidePoeple.reset();
  }
  Panel::Hide();
}

void UiGuideMask::SetShowA(GuideStep GuiIndex) {
  ShowStep(GuiIndex, {{&UiMain::Bt_DressUp, &UiMain::Bt_Live, &UiMain::Bt_OnLive},
                      kMoveGuideHello,
                      GuideStep::kSaveLook});
}

// Since this route ends at kFirstSuit, asking it for kSaveLook clears the overlay and points at
// nothing.
void UiGuideMask::SetShowB(GuideStep GuiIndex) {
  ShowStep(GuiIndex, {{&UiMain::Bt_Live, &UiMain::Bt_OnLive, &UiMain::Bt_DressUp},
                      kFirstMoveOfRouteB,
                      GuideStep::kFirstSuit});
}

void UiGuideMask::SetShowC(GuideStep GuiIndex) {
  ShowStep(GuiIndex, {{&UiMain::Bt_OnLive, &UiMain::Bt_Live, &UiMain::Bt_DressUp},
                      kFirstMoveOfRouteC,
                      GuideStep::kFirstSuit});
}

void UiGuideMask::ShowStep(GuideStep step, const Route& route) {
  Show();
  SetPanelFirst();
  ClearUseBt();
  MaskImg->SetActive(false);
  effecthands->SetActive(false);
  if (GuidePoeple) GuidePoeple->Hide();

  // Steps count from 1 and buttons from 0. On route B, kVersus gives index 1, so Bt_OnLive and
  // move 140005; kBook gives 3, past the buttons, and goes to PointAtControl.
  const int index = static_cast<int>(step) - 1;
  if (index >= 0 && index < std::ssize(route.buttons)) {
    UiMain& main = UiMain::Ins();
    // Her own figure makes way for the guide until FinishStep shows it again.
    main.MainPoeple->Hide();
    SetPeople(kGuidePerson, route.first_move + index);
    InsistOn(main.*route.buttons[index], step);
  } else if (step <= route.last_step) {
    PointAtControl(step);
  }
  // Done last, because the button's copy was added on top and could otherwise cover the hand.
  hands->object().BringToFront();
}

// The mask takes every touch, so a copy of the button lies on top of it.
void UiGuideMask::InsistOn(Ref<Button> button, GuideStep step) {
  const Object& target = button->object();
  MaskImg->SetActive(true);
  FocusOn(target);
  SetHandsPos(target, kHandOffset);
  SetHandseffctPos(target);

  const Ref<Button> copy = _obj->AddCopyOf(target)->Get<Button>();
  copy->object().SetWorldPosition(target.world_position());
  // The handler keeps the real button and the step by value, since both parameters are gone when
  // the tap comes.
  copy->OnClick(this, [this, button, step] { FinishStep(button, step); });
  MaskBtList.push_back(copy);
}

void UiGuideMask::FinishStep(Ref<Button> button, GuideStep step) {
  UiMain::Ins().MainPoeple->Show();
  UiBubble::Ins().Hide();
  // Clicking the real button gives the step the same effect as an ordinary tap. guideindex still
  // holds the earlier progress while its handlers run.
  button->Click();
  ClearUseBt();
  Hide();
  PlayerData::guideindex = static_cast<int>(step);
}

void UiGuideMask::PointAtControl(GuideStep step) {
  switch (step) {
    case GuideStep::kBook:
      return SetHandsPos(UiMain::Ins().Bt_TuJian->object(), kHandOffset);
    case GuideStep::kNextPage:
      return SetHandsPos(UiCodex::Ins().rightBtn->object(), kEdgeHandOffset);
    case GuideStep::kFirstSuit:
      // The first suit of the second page, which is in view after one turn from the first page.
      return SetHandsPos(*UiCodex::Ins().showViewCont->child(1)->child(0), kHandOffset);
    case GuideStep::kSaveLook:
      return SetHandsPos(DressPanel::Ins().saveBtn->object(), kEdgeHandOffset);
    default:
      return;
  }
}

void UiGuideMask::ClearUseBt() {
  // The list is emptied as it is read, so no destroyed copy stays in it.
  for (const Ref<Button>& copy : std::exchange(MaskBtList, {})) copy->object().Destroy();
  hands->SetActive(false);
}

void UiGuideMask::FocusOn(const Object& target) {
  Material& MaskMat = *MaskImg->material();
  MaskMat.hole_center = target.canvas_position();
  MaskMat.hole_radius = kHoleRadius;
}

void UiGuideMask::SetHandsPos(const Object& root, Vec2 offset) {
  hands->SetActive(true);
  hands->object().SetWorldPosition(root.world_position() + offset);
}

void UiGuideMask::SetHandseffctPos(const Object& root) {
  effecthands->SetActive(true);
  effecthands->SetWorldPosition(root.world_position());
}

void UiGuideMask::SetPeople(int peopleid, int moveaniid) {
  // A step that follows without a Hide reuses the figure, which is shown again and given its new
  // move.
  if (!GuidePoeple) {
    const int body = GlobalExcelData::peopleExcelData->Require(peopleid).Body;
    GuidePoeple = std::make_unique<SpinePeoPleItem>(*Find("peopleroot"), body, true);
    GuidePoeple->GetTransform()->SetLocalPosition(UiMain::kStandPosition);
    GuidePoeple->SetScale(UiMain::kStandScale);
  }
  GuidePoeple->Show();
  GuidePoeple->InitData(peopleid);
  GuidePoeple->DressBody(DressData::Instance().MainBodyDataDic);
  PlayMoveWithLine(*GuidePoeple, moveaniid, Speaker::kRival);
}

}  // namespace glamlet
