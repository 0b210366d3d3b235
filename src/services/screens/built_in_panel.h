// Base of the services' panels. They come from built-in templates, and the panel manager does not
// keep them: every opening makes a new instance, and hiding destroys it.
//
//   BuiltInPanel::Open<FeedBackPanel>();
#pragma once

#include "foundation/ui/ui_base.h"
#include "foundation/ui/ui_manager.h"

namespace glamlet {

class BuiltInPanel : public UiBase {
 public:
  template <class T>
  static T& Open() {
    const Ref<Object> root = UiManager::_instance->LoadUi(T::kTemplate, /*isresouce=*/true);
    T& panel = *root->Add<T>();
    panel.Init(*root);
    return panel;
  }

  void Hide() override { _obj->Destroy(); }

 protected:
  // Like CloseWindow, but in real time: the store's review may take the focus meanwhile.
  void Close();

 private:
  Routine Leave();

  bool leaving_ = false;
};

}  // namespace glamlet
