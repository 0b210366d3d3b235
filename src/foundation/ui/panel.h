// What makes a class a panel: it has one instance, loaded from its template on first use.
//
//   class UiShop : public Panel<UiShop> {
//    public:
//     static constexpr auto LoadPath = AssetsPath::UiShop;
//     void Init(Object& obj) override;
//     void SetShow();
//   };
//
//   UiShop::Ins().SetShow();
//
// Hide destroys the panel, and with it every handler, tween, timer and listener that it owns. An
// override does its own work first and calls Panel::Hide last.
#pragma once

#include "foundation/resources/assets_path.h"
#include "foundation/ui/ui_base.h"
#include "foundation/ui/ui_manager.h"

namespace glamlet {

enum class WhenHidden { kDestroyed, kKept };

template <class Self, WhenHidden kWhenHidden = WhenHidden::kDestroyed>
class Panel : public UiBase {
 public:
  // Good for this frame; keep a Ref for longer.
  static Self& Ins() {
    if (!_ins) {
      const Ref<Object> root = UiManager::_instance->LoadUi(Self::LoadPath);
      _ins = root->GetOrAdd<Self>();
      static_cast<UiBase&>(*_ins).Init(*root);
    }
    return *_ins;
  }
  // For a panel that is to open in a busy frame: the first Ins() then only builds it.
  static void ReadAhead() { UiManager::ReadAhead(Self::LoadPath); }
  // The instance, shown or not, or an empty handle. It loads nothing.
  static Ref<Self> Loaded() { return _ins; }
  // Spares loading a panel only to hide it.
  static void HideIfLoaded() {
    if (_ins) static_cast<UiBase&>(*_ins).Hide();
  }

  void Hide() override {
    if (!alive()) return;  // The path may belong to its successor by now.
    UiBase::Hide();
    if constexpr (kWhenHidden == WhenHidden::kDestroyed) {
      _ins = nullptr;
      UiManager::_instance->UnLoadPanel(Self::LoadPath);
    }
  }

 private:
  static inline Ref<Self> _ins;
};

}  // namespace glamlet
