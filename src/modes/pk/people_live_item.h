// A contestant's portrait in the VS intro, with her name and her fans.
#pragma once

#include <string>

#include "foundation/ui/ui_item_base.h"

namespace glamlet {

class Image;
class Text;

class PeopleLiveItem : public UiItemBase {
 public:
  explicit PeopleLiveItem(Object& ts);

  // `roleid` is the number of her head icon.
  void SetItem(const std::string& m_name, int roleid, int fs);

 private:
  Ref<Image> Icon;
  Ref<Text> name;
  Ref<Text> fsTxt;
};

}  // namespace glamlet
