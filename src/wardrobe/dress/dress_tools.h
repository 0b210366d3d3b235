// The small operations that the wardrobe's screens share, and the toasts of the whole game.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "foundation/framework/single_ton.h"
#include "foundation/framework/toast_tip.h"

namespace glamlet {

class Template;

enum class ToastType {
  Text = 0,    // Shown as it is.
  LangID = 1,  // A term, shown in the player's language.
};

class DressTools : public LumoSDK::SingleTon<DressTools> {
 public:
  // Flashes a message over the screen. It is dropped when seven are showing already.
  void ShowToastTip(ToastType toastType, const std::string& para);
  void ShowToastTip(ToastType toastType, int para) {
    ShowToastTip(toastType, std::to_string(para));
  }

 private:
  static constexpr size_t maxTipCount = 6;

  void AddToast();

  Ref<Object> tipTransform;
  std::shared_ptr<Template> tipPreGo;
  std::deque<Lumo::ToastTip> toastTipList;
};

}  // namespace glamlet
