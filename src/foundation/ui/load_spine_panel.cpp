#include "foundation/ui/load_spine_panel.h"

#include <optional>
#include <vector>

#include "engine/render/gpu_textures.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "foundation/prelude.h"
#include "foundation/ui/screen_change.h"

namespace glamlet {
namespace {

constexpr float kCoveredAtSeconds = 0.2f;
constexpr float kOverAtSeconds = 1.4f;

// The sweep's pictures stay on the GPU from its first showing on, with the skeleton that owns them
// so that loading the panel again finds the same ones: unpacking its large atlas at each showing
// made that frame the longest of the game.
class KeptSweep {
 public:
  explicit KeptSweep(SkeletonDataPtr skeleton)
      : skeleton_(std::move(skeleton)), pictures_(TexturesOf(*skeleton_)) {}

 private:
  static std::vector<TexturePtr> TexturesOf(const SkeletonData& skeleton) {
    std::vector<TexturePtr> textures;
    for (const SlotData& slot : skeleton.slots) {
      if (slot.attachment) textures.push_back(slot.attachment->texture);
    }
    return textures;
  }

  SkeletonDataPtr skeleton_;
  KeptOnGpu pictures_;
};

void KeepOnGpu(const SkeletonDataPtr& skeleton) {
  static std::optional<KeptSweep> kept;
  if (!kept) kept.emplace(skeleton);
}

}  // namespace

void LoadSpinePanel::Init(Object& obj) {
  Panel::Init(obj);
  skeletonGraphic = Find<SkeletonGraphic>("loadspine");
  KeepOnGpu(skeletonGraphic->skeleton().data());
}

void LoadSpinePanel::SetShow(Action Close, Action Open) {
  Show();
  UiManager::_instance->BeginTransition();
  skeletonGraphic->Play("idle");

  const ScreenChange change{std::move(Close), std::move(Open)};
  Delay(this, kCoveredAtSeconds, [this, change] { change.RunBehind(_obj); });
  Delay(this, kOverAtSeconds, [this] {
    UiManager::_instance->EndTransition();
    Hide();
  });
}

}  // namespace glamlet
