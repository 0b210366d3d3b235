/*
 * Swaps the background sprite by path, and keeps the default one.
 */
#include "foundation/ui/ui_comm_bg.h"

#include "engine/ui/image.h"

namespace glamlet {

void UiCommBg::Init(Object& obj) {
  Panel::Init(obj);
  imagebg = Find<Image>("bg");
  SetDefault();
  // Comes after SetDefault, because it takes the sprite that is set at this moment.
  studio_.emplace(std::span(&imagebg->sprite(), 1));
}

void UiCommBg::SetDefault() { SetPlace(0); }

void UiCommBg::SetPlace(int number) { SetItem(AssetsPath::BackImageItem + std::to_string(number)); }

void UiCommBg::SetItem(const std::string& str) {
  imagebg->SetSprite(UiManager::_instance->LoadSpriteJpg(str));
}

}  // namespace glamlet
