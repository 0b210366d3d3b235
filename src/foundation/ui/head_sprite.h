// The head icons that stand for the player, her rivals and her customers.
#pragma once

#include <string>

#include "foundation/resources/assets_path.h"
#include "foundation/ui/ui_manager.h"

namespace glamlet {

inline SpritePtr HeadSprite(int icon) {
  return UiManager::_instance->LoadSprite(AssetsPath::HeadSmItemPath + std::to_string(icon));
}

}  // namespace glamlet
