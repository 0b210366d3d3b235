// The speech bubbles: three for the player, three for her rival and one for the guide. Each takes
// the size of its text, keeps within the screen and lets touches through.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "foundation/ui/chat_line.h"
#include "foundation/ui/panel.h"
#include "foundation/ui/ui_item_base.h"

namespace glamlet {

class Image;
class SpinePeoPleItem;
class Text;

enum class Speaker { kPlayer = 0, kRival = 1, kGuide = 2 };

class UiBubble : public Panel<UiBubble, WhenHidden::kKept> {
 public:
  static constexpr auto LoadPath = AssetsPath::UiBubble;

  static constexpr int kLowerInOrders = 1;  // An `offsettype`.

  void Init(Object& obj) override;
  void Hide() override;

  // Shows the term `key` around `pos` for `time` seconds, unless all of the speaker's bubbles are
  // in use.
  void PlayBubble(const std::string& key, Vec2 pos, ArrowSide artype, float time, float rotate,
                  Speaker type);

  // These speak a "Chat" row, with its voice. The guide interrupts herself.
  void PlayGuideBubble(int speakid, Vec2 vec);
  void PlayGuideBubble(int speakid);
  // With an `offsettype` other than 0, the bubble rises from lower down in customer orders.
  void PlayBubbleByPoeple(int speakid, const SpinePeoPleItem& spinePeoPleItem, Speaker m_type,
                          int offsettype);

  // A camera's flash.
  void PlayCutAni(Action callback);

  // Moved to a world position, it tells that position in this panel's coordinates.
  Ref<Object> checkpos;

 private:
  class BubbleItem : public UiItemBase {
   public:
    void Init(Object& obj) override;
    void Hide() override;

    void SetShow(const std::string& key, Vec2 pos, ArrowSide artype, float time);
    // Lays the bubble around its position, or else with the tip of its tail at `tail_tip`.
    void Arrange(std::optional<Vec2> tail_tip = std::nullopt);

    bool isuse = false;

   private:
    // Moves what is drawn. The bubble's position stays, as the point that it grows from.
    void ShiftBody(Vec2 offset);
    void KeepOnScreen();

    Ref<Object> leftar;
    Ref<Object> rightar;
    Ref<Text> txt_value;
  };
  using Bubbles = std::array<BubbleItem, 3>;

  // Brings the panel up, and gives a bubble that the speaker may use, or null.
  BubbleItem* OpenFor(Speaker speaker);
  void HideBubbles();
  Routine Flash(Action callback);

  Bubbles bubbleItems;
  Bubbles AibbbleItems;
  BubbleItem GuideItem;
  Ref<Image> CutAni;
};

}  // namespace glamlet
