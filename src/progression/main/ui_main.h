// The hub that the title screen leads to and every mode returns to. It owns the player's character,
// whom the dressing room and the solo show borrow while its own controls have slid away.
#pragma once

#include <array>
#include <memory>

#include "foundation/ui/panel.h"
#include "foundation/ui/role_item.h"
#include "progression/league/league_row.h"
#include "progression/main/main_rules.h"
#include "wardrobe/avatar/spine_peo_ple_item.h"

namespace glamlet {

class Animator;
class Button;

using MainRankItem = LeagueRow;

class UiMain : public Panel<UiMain> {
 public:
  static constexpr auto LoadPath = AssetsPath::UiMainPanel;
  // Where the character stands, and how large.
  static constexpr Vec2 kStandPosition{0, -625};
  static constexpr float kStandScale = 0.75f;

  void Init(Object& obj) override;
  // Shows everything afresh, with the character in her saved look.
  void SetShow();
  // Leaves only the character on the screen; ShowUi brings the rest back.
  void HideAni();
  void ShowUi();
  void Hide() override;

  // Refills the head card.
  void ShowPlayer();
  void SetRank();
  void UpdateOOTDText();
  void UpdateText();
  // Starts whatever is due: a step of the tutorial, the rating prompt or a move up the league.
  void CheckShowUiSort();

  // Plays a "MoveAnime" row, with one of its lines or else its sound.
  void PlayPoeple(int aniid);
  // Puts her own outfit back on after a mode has dressed her anew, and saves it.
  void ResetMainPoeple();

  void ClickLive();
  void ClickDressUp();

  // The ends of the two animations: the controls have slid away, or are back.
  void OnAnimHide();
  void OnAnimClose() {}

  std::unique_ptr<SpinePeoPleItem> MainPoeple;
  CoinItem dimonditem;
  RoleItem roleItem;
  Action callAction;  // Runs once, when the controls have next slid away.
  // The buttons that the tutorial points at.
  Ref<Button> Bt_DressUp;
  Ref<Button> Bt_Live;
  Ref<Button> Bt_OnLive;
  Ref<Button> Bt_TuJian;

 private:
  void ShowCharacter();
  Routine CheckSoon();
  void PlayMoveUp();

  void ClickOneLive();
  void ClickOrder();
  void ClickOotd();
  void ClickDaily();
  void ClickCodexBtn();
  void ClickPlayPoeple();
  void ClcikSetting();
  void ClickRank();

  Ref<Button> Bt_Play;  // Lies over the character.
  Ref<Animator> panelAnim;
  Ref<Text> OOTDtext;
  Ref<Text> Dailytext;
  Ref<Text> LocalText;
  Ref<Object> RankRoot;
  // Two sets of rows, of which one shows: the first has the medals.
  std::array<MainRankItem, 2 * kMiniTableRows> mainRankItems;
  size_t ClickPeopleIndex = 0;
};

}  // namespace glamlet
