// The result of a versus show. Its collect button counts the show and pays its rewards; a win leads
// on to the league list, anything else back to the main screen.
#pragma once

#include <span>

#include "foundation/ui/panel.h"
#include "foundation/ui/role_item.h"
#include "modes/pk/pk_rules.h"
#include "modes/shared/result_layout.h"

namespace glamlet {

class UiLiveEnd : public Panel<UiLiveEnd> {
 public:
  static constexpr auto LoadPath = AssetsPath::UiLiveEnd;

  void Init(Object& obj) override;
  // `fans` is her total in the show, `roleid` her character, and `dresss` what she wore in each
  // step.
  void SetShow(Verdict iswinner, int fans, int roleid, std::span<const int> dresss);
  // Stamps the winner's or the loser's title onto the screen; the winner's comes with fireworks.
  void HeadAni(bool iswinner);

 private:
  void React(SpinePeoPleItem& figure);
  void OfferRewards(int fans);
  Routine playheartani() { return layout_.Celebrate(); }
  void Collect();
  void Leave();
  void LeaveForLeague();

  ResultLayout layout_;
  RoleItem MainItem;
  Verdict isWinner = Verdict::kDraw;
  int addfunc = 0;  // Fans to collect,
  int addnub = 0;   // and diamonds.
  Action award_trophy_;
};

}  // namespace glamlet
