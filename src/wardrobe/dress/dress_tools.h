// The small operations that the wardrobe's screens share, and the toasts of the whole game.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/motion/tween.h"
#include "foundation/framework/single_ton.h"
#include "foundation/framework/toast_tip.h"
#include "wardrobe/dress/framing.h"

namespace glamlet {

class CanvasGroup;
class Template;

enum class ToastType {
  Text = 0,    // Shown as it is.
  LangID = 1,  // A term, shown in the player's language.
};

class DressTools : public LumoSDK::SingleTon<DressTools> {
 public:
  // These three place the player's character: for the dressing room, for the solo show, and for a
  // photo. `call` runs when she has glided there, and so not after a change that is made at once.
  static void PlayMainBodyScale(Framing type, Action call = {});
  static void PlayOneDressBodyScale(Framing type = Framing::kNormal, Action call = {});
  static void PlayCutBodyScale(Framing type, Action call = {});

  // Blinks the arrow once, unless any arrow is blinking.
  static void PlayArrowAni(CanvasGroup& arrow);
  // With a chance of `num` percent, the player's character reacts to being dressed.
  static void PlayBodyAction(int num);
  // The current customer's name, or with `isReset` a new one.
  static const std::string& GetRandomName(bool isReset);

  // Flashes a message over the screen. It is dropped when seven are showing already.
  void ShowToastTip(ToastType toastType, const std::string& para);
  void ShowToastTip(ToastType toastType, int para) {
    ShowToastTip(toastType, std::to_string(para));
  }

 private:
  static constexpr size_t maxTipCount = 6;

  void AddToast();

  // Asking the tween, unlike a flag, stays right when an arrow is destroyed in mid-blink.
  static bool isPlayArrow() { return arrow_blink_.playing(); }

  static inline Tween arrow_blink_;
  static inline std::string nowNpcName = "npc";

  Ref<Object> tipTransform;
  std::shared_ptr<Template> tipPreGo;
  std::deque<Lumo::ToastTip> toastTipList;
};

}  // namespace glamlet
