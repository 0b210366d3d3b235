// One toast: a short text that rises and fades. DressTools makes them and hands out the texts.
#pragma once

#include <string>

#include "engine/scene/object.h"

namespace glamlet {

class CanvasGroup;
class Text;

namespace Lumo {

class ToastTip : public Owner {
 public:
  explicit ToastTip(Object& instance);
  ToastTip(const ToastTip&) = delete;

  // `action` runs when the toast is free again.
  void StartAnimation(const std::string& str, Action action = {});
  // Marks it free and leaves its look alone.
  void Hide() { isShow = false; }

  bool isShow = false;

 private:
  const Ref<Object> transform;
  const Ref<CanvasGroup> cg;
  const Ref<Text> text;
};

}  // namespace Lumo
}  // namespace glamlet
