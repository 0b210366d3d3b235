// Base of a widget, such as a list cell or a counter: a plain object that wraps one object of a
// panel. What it owns falls silent when either the item or that object ends.
//
// Callbacks point at it, so it cannot be copied or moved. Keep items as members, in a std::array or
// std::deque, or behind pointers.
#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace glamlet {

class UiItemBase : public Owner {
 public:
  UiItemBase() = default;
  UiItemBase(const UiItemBase&) = delete;

  // An override calls this first, then finds its children. Given another object later, the item
  // starts afresh: its handlers, tweens and routines from before are dropped.
  virtual void Init(Object& obj);
  virtual void Show() { _obj->SetActive(true); }
  virtual Ref<Object> GetTransform() const { return _obj; }
  virtual void Hide() { _obj->SetActive(false); }
  virtual void SetPanelFirst() { _obj->BringToFront(); }

  Object& object() const { return *_obj; }
  Ref<Object> GetRectTransfrom() const { return _obj; }
  Vec2 GetLocolPos() const { return _obj ? _obj->local_position() : Vec2(0); }
  Vec2 GetWorldPos() const { return _obj ? _obj->world_position() : Vec2(0); }

 protected:
  Ref<Object> Find(std::string_view path) const { return _obj->Find(path); }
  template <class T>
  Ref<T> Find(std::string_view path) const {
    return _obj->Find<T>(path);
  }
  // Unlike a component's, these go on while the object is hidden.
  void StartRoutine(Routine routine);
  void StopRoutines();

  Ref<Object> _obj;

 private:
  bool was_bound_ = false;
};

}  // namespace glamlet
