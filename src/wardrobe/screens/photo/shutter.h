// The camera of a photo screen: it clears the controls away, flashes, and takes the picture.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "foundation/ui/ui_item_base.h"

namespace glamlet {

class Image;

class Shutter : public UiItemBase {
 public:
  // `controls` names the children of the screen that make way for a shot.
  void Mount(Object& screen, const std::vector<std::string>& controls);

  // The controls are back when `developed` is given the picture.
  void Release(std::function<void(TexturePtr)> developed);

 private:
  Routine Shoot(std::function<void(TexturePtr)> developed);
  void ShowControls(bool shown);

  Ref<Image> cutNode;  // The flash.
  std::vector<Ref<Object>> controls_;
};

}  // namespace glamlet
