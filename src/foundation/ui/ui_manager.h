// The component on the canvas. It keeps one loaded panel per path, caches sprites and skeletons
// until the next screen transition, and raises the blocker that stops all touches.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace glamlet {

struct SkeletonData;

class UiManager : public Component {
 public:
  // The way the game is held, which decides how a phone's screen is scaled.
  enum class MatchMode { Horizontal = 0, Vertical = 1 };

  // The scene object above all panels.
  static constexpr char kUpCanvas[] = "UpCanvas";

  static inline Ref<UiManager> _instance;

  UiManager(MatchMode match_mode, Object& blocker) : matchMode(match_mode), NotClick(blocker) {}

  // The panel of that path, loaded if it is not yet. With `isresouce`, `path` names a built-in
  // template, whose instance is not kept. Both throw when there is no such template.
  Ref<Object> LoadUi(const std::string& path, bool isresouce = false);
  Ref<Object> LoadUpUi(const std::string& path, bool isresouce = false);
  // Destroys the panel, if it is loaded.
  void UnLoadPanel(const std::string& panelkey);
  // Makes the template of that path ready, so that loading its panel later only builds the
  // objects. Throws when there is no such template.
  static void ReadAhead(const std::string& path);

  // Each makes a new instance. With no parent, the first puts it on the canvas and the second at
  // the scene's root.
  Ref<Object> LoadItem(const std::string& path, Ref<Object> parent = nullptr);
  Ref<Object> Load3dItem(const std::string& path, Ref<Object> parent = nullptr);

  // `spname` is a path without its extension. What is missing is a fault and gives null.
  SpritePtr LoadSprite(const std::string& spname) { return CachedSprite(spname, ".png"); }
  SpritePtr LoadSpriteJpg(const std::string& spname) { return CachedSprite(spname, ".jpg"); }
  std::shared_ptr<SkeletonData> LoadSpine(int id);
  void CleanSpAndSpine();

  // The blocker is up while a screen asks for it, and while a transition runs: neither can lower
  // it under the other. A transition takes over from the screen that it leaves.
  void ShowNotClick(bool isshow);
  void BeginTransition();
  void EndTransition();
  bool blocks_input() const { return NotClick->active(); }

  // Tells a tablet from a phone, and scales the canvas to suit.
  void PadMode();

  bool IsPad = true;

 private:
  void OnCreate() override;

  Ref<Object> LoadPanelUnder(Object& parent, const std::string& path, bool built_in);
  SpritePtr CachedSprite(const std::string& name, const char* extension);

  const MatchMode matchMode;
  const Ref<Object> NotClick;
  bool screen_blocks_ = false;
  bool in_transition_ = false;
  std::map<std::string, Ref<Object>> PanelDic;
  std::map<std::string, SpritePtr> SpDic;
  std::map<int, std::shared_ptr<SkeletonData>> SpineDic;
};

}  // namespace glamlet
