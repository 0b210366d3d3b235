// Base of every full screen and pop-up: a component on the root of its template. Panels derive from
// it through Panel, which loads and unloads them.
#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace glamlet {

class UiBase : public Component {
 public:
  // Runs once for each loaded instance. An override calls this first, then finds its children and
  // wires its buttons.
  virtual void Init(Object& obj) { _obj = obj; }
  virtual void Show();
  virtual void Hide() { _obj->SetActive(false); }

  // For a pop-up: plays "CommonWindowClose", and hides the panel when that is over. Asking again
  // meanwhile does nothing, and Show calls it off.
  void CloseWindow();

  Ref<Object> GetTransform() const { return _obj; }
  void SetPanelFirst() { _obj->BringToFront(); }
  void SetPanelByIndex();
  Vec2 GetLocolPos() const { return _obj ? _obj->local_position() : Vec2(0); }
  Vec2 GetWorldPos() const { return _obj ? _obj->world_position() : Vec2(0); }

 protected:
  Ref<Object> _obj;

 private:
  Tween closing_;
};

}  // namespace glamlet
