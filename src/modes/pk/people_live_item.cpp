/*
 * Finds its picture and two texts once, on construction, and refills them with each SetItem.
 */
#include "modes/pk/people_live_item.h"

#include "foundation/prelude.h"
#include "foundation/ui/head_sprite.h"

namespace glamlet {

PeopleLiveItem::PeopleLiveItem(Object& ts)
    : Icon(ts.Find<Image>("head")),
      name(ts.Find<Text>("headbg/textname")),
      fsTxt(ts.Find<Text>("headbg/fs")) {
  UiItemBase::Init(ts);
}

void PeopleLiveItem::SetItem(const std::string& m_name, int roleid, int fs) {
  Icon->SetSprite(HeadSprite(roleid));
  name->SetText(m_name);
  fsTxt->SetNumber(fs);
}

}  // namespace glamlet
