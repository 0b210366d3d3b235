/*
 * Shows an outfit piece on a card and marks the selected one with its "sel" object and a slightly
 * larger scale.
 */
#include "modes/shared/option_card.h"

#include "engine/ui/button.h"

namespace glamlet {
namespace {

constexpr float kThumbnailScale = 1.5f;
constexpr float kSelectedScale = 1.02f;

}  // namespace

OptionCard::OptionCard(Object& ts, int PosIndex)
    : index(PosIndex),
      icon(*ts.Find("icon")),
      Bt_Choose(ts.Get<Button>()),
      selectobj(ts.Find("sel")),
      ad(ts.Find("ad")) {
  UiItemBase::Init(ts);
  // ClickChoose is virtual, so the tap reaches the derived card's version.
  Bt_Choose->OnClick(this, &OptionCard::ClickChoose);
}

void OptionCard::SetItem(int DressId, int /*isad*/) {
  icon.SetItem(DressId);
  icon.object().SetScale(kThumbnailScale);
  ad->SetActive(false);
  // This also sets the card's scale back to 1.
  SetSelect(false);
}

void OptionCard::SetSelect(bool select) {
  selectobj->SetActive(select);
  object().SetScale(select ? kSelectedScale : 1);
}

}  // namespace glamlet
