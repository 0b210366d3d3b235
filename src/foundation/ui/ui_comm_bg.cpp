#include "foundation/ui/ui_comm_bg.h"

#include "engine/ui/image.h"

namespace glamlet {

void UiCommBg::Init(Object& obj) {
  Panel::Init(obj);
  imagebg = Find<Image>("bg");
  SetDefault();
}

void UiCommBg::SetDefault() { SetItem(std::string(AssetsPath::BackImageItem) + "0"); }

void UiCommBg::SetItem(const std::string& str) {
  imagebg->SetSprite(UiManager::_instance->LoadSpriteJpg(str));
}

}  // namespace glamlet
