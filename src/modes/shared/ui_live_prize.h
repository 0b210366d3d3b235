// The ticker of gift lines: a viewer's name and her gift's value cross the screen, and the player
// gets that many diamonds.
#pragma once

#include <array>
#include <string>

#include "foundation/ui/panel.h"
#include "foundation/ui/ui_item_base.h"

namespace glamlet {

class CanvasGroup;
class Text;

// The gift that a draw from 0 to 99 picks from a pool such as "5_30&6_70", where each gift is
// followed by its chance in percent. It is 0, no gift, when the chances add up to no more than
// that.
int GiftFromPool(const std::string& prizepool, int draw);

class UiLivePrize : public Panel<UiLivePrize> {
 public:
  static constexpr auto LoadPath = AssetsPath::UiLivePrize;

  class SpeaKItem : public UiItemBase {
   public:
    void Init(Object& obj) override;
    // Pays the gift and plays its effect. An unknown gift leaves the row's text as it was.
    void SetItem(const std::string& peoplename, int prizeid);
    void SpeakAni();
    void SetPlay(const std::string& peoplename, int prizeid);

    bool isuse = false;

   private:
    void Free();

    Ref<Text> value;
    Ref<CanvasGroup> group_;
  };

  void Init(Object& obj) override;
  void SetShow(const std::string& peoplename, const std::string& prizepool);
  // Does nothing while every row is in use.
  void PlayItemAni(const std::string& peoplename, int prizeid);
  // Closes the gift overlay too.
  void Hide() override;

 private:
  std::array<SpeaKItem, 4> rows_;
};

}  // namespace glamlet
