// The audience of the solo show: comments that slide in, climb and fade, and the counters of the
// gifts that some of them bring. Every step raises DressEnumType::AddFans.
#pragma once

#include <array>
#include <string>

#include "engine/motion/tween.h"
#include "foundation/ui/panel.h"
#include "foundation/ui/ui_item_base.h"
#include "modes/solo/solo_rules.h"

namespace glamlet {

class CanvasGroup;
class Image;
class Text;
enum class PrizeKind;

class UiSpeakToast : public Panel<UiSpeakToast> {
 public:
  static constexpr auto LoadPath = AssetsPath::UiSpeakToast;

  void Init(Object& obj) override;
  // Runs on a "Comment" row. `type` 1 is dark text on light rows; any other is the reverse.
  void SetShow(int talkid, bool needprize, int type);
  void Hide() override;

  GiftCounts PrizeNub{};

 private:
  // One of the rows, which take turns.
  class SpeaKItem : public UiItemBase {
   public:
    void Init(Object& obj) override;

    // Parks it off the screen, free for the next comment.
    void SetDefault();
    void SetItem(const std::string& term);
    void SetPrize(PrizeKind prizeid);
    // Slides in when it is parked, and otherwise climbs one place.
    void SpeakAni();
    void EndAnim() { tween.Kill(); }

    bool isuse = false;
    Ref<Text> value;
    Ref<Image> bg;

   private:
    Ref<Image> head;
    Ref<Image> prize;
    Ref<CanvasGroup> group_;
    Tween tween;  // Its fade.
  };

  void SetType(int type);
  void OpenGiftCounters();
  Routine PlayTalk(int TalkId);
  void Step(const std::vector<std::string>& terms, int gift_chance);
  void SetPrize(PrizeKind Id);

  std::array<SpeaKItem, 4> SpeaKItems;
  size_t UiId = 0;  // The last row that has joined in.
  float costtime = 0.8f;
  Ref<Object> PrizeRoot;
  std::array<Ref<Text>, 3> PrizeText;
  std::array<Ref<Image>, 3> PrizeImage;
  std::array<Ref<Image>, 3> Prizebg;
};

}  // namespace glamlet
