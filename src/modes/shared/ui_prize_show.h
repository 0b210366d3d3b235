// The overlay on which the audience's gifts play. Each is a child of the template, named by its
// "Gift" row. Several can play at once, and touches pass through them all.
#pragma once

#include <map>
#include <string>

#include "foundation/ui/panel.h"

namespace glamlet {

struct GiftExcelItem;

class UiPrizeShow : public Panel<UiPrizeShow> {
 public:
  static constexpr auto LoadPath = AssetsPath::UiPrizeShow;

  void Init(Object& obj) override;
  // A gift that is still playing starts again, and has its whole time.
  void SetShow(const GiftExcelItem& config);

 private:
  Routine WaitToSet(GiftExcelItem config);

  Ref<Object> bg_black;
  std::map<std::string, Ref<Object>> ParPrize;
  std::map<std::string, int> showings_;  // How many of each effect have yet to run out.
};

}  // namespace glamlet
