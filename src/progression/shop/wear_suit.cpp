/*
 * Works through the main screen, whose figure takes the suit and whose own dress-up click opens
 * the dressing room when isDressShow is not set.
 */
#include "progression/shop/wear_suit.h"

#include "foundation/ui/click_par.h"
#include "progression/main/ui_main.h"
#include "wardrobe/dress/dress_data.h"

namespace glamlet {

void WearSuit(int suit) {
  UiMain::Ins().MainPoeple->DressBody(suit);
  ClickPar::Ins().ShowYun({0, 0}, 0, PosType::kWorld);
  if (!DressData::Instance().isDressShow) UiMain::Ins().ClickDressUp();
}

}  // namespace glamlet
