// Base of what lies over the game as another app would: it is drawn above everything else, and the
// game is unfocused until its button "Bt_Close" has been tapped.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/focus.h"

namespace glamlet {

class Cover : public Component {
 public:
  // Puts the built-in template of that name on top of the scene.
  static Ref<Object> Instantiate(const std::string& template_name);

 protected:
  // Plays the state "Close", and then ends.
  void Close();
  // The focus is back, and the object is about to be destroyed.
  virtual void OnClosed() {}
  bool closing() const { return closing_; }

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  Routine Leave();

  std::optional<Focus::Hold> hold_;
  bool closing_ = false;
};

}  // namespace glamlet
