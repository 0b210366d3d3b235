/*
 * Dresses a judge's board to suit its mark and slides it between its resting height of 0 and its
 * raised one.
 */
#include "modes/pk/sorce_item.h"

#include "foundation/prelude.h"

namespace glamlet {
namespace {

constexpr float kRaisedY = 370;
constexpr float kMoveSeconds = 1;

struct BoardLook {
  const char* sprite;
  const char* outline;
};

// Tested from the highest mark down, so 9 and 10 get the first look, 7 and 8 the second, and
// anything lower the third.
BoardLook LookFor(int mark) {
  constexpr int kGreatMark = 9;
  constexpr int kGoodMark = 7;
  if (mark >= kGreatMark) return {"pk_img_score01", "#C04E26"};
  if (mark >= kGoodMark) return {"pk_img_score02", "#A91E5D"};
  return {"pk_img_score03", "#3F528C"};
}

}  // namespace

SorceItem::SorceItem(Object& ts) : txt_sorce(ts.Find<Text>("Text_Source")), ban(ts.Get<Image>()) {
  UiItemBase::Init(ts);
}

void SorceItem::SetSource(int nub) {
  const BoardLook look = LookFor(nub);
  txt_sorce->SetNumber(nub);
  txt_sorce->SetOutlineColor(Color::Parse(look.outline).value());
  ban->SetSprite(
      UiManager::_instance->LoadSprite(std::string(AssetsPath::RoadItemPath) + look.sprite));
}

void SorceItem::PlayAni(bool ison) {
  MoveToY(_obj, ison ? kRaisedY : 0, kMoveSeconds, Space::kAnchored);
}

void SorceItem::SetDefault() {
  // A slide still running would carry the board off again after the reset. Only the height
  // changes, so the board keeps its place in the row.
  KillTweens(_obj);
  _obj->SetAnchoredPosition({_obj->anchored_position().x, 0});
}

}  // namespace glamlet
