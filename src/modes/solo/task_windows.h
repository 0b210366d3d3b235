// A card on which a viewer asks for the solo level's theme. When it closes, at a tap or by itself,
// it sends the intro on to the dressing room. No screen opens it.
#pragma once

#include <string>

#include "foundation/ui/panel.h"
#include "wardrobe/dress/dress_assets_path.h"

namespace glamlet {

class Button;
class Text;

class TaskWindows : public Panel<TaskWindows> {
 public:
  static constexpr auto LoadPath = DressAssetsPath::TaskWindows;

  void Init(Object& obj) override;
  // `hintID` is the theme's term.
  void SetShow(int hintID, int diamond, const std::string& nameStr);
  // Rises and stays for `time` seconds. Unless `clickable`, it takes no tap and sends nothing on.
  void PlayStartAni(bool clickable, float time);
  void PlayEndAni();

 private:
  Ref<Text> hintText;
  Ref<Text> diamondText;
  Ref<Text> nameText;
  Ref<Button> clickBtn;
  bool isClick = false;
  bool isani = false;  // It is closing.
};

}  // namespace glamlet
