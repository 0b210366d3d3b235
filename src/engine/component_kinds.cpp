/*
 * Pairs each component key with a function that makes that component, in one constant table handed
 * out as a span. The order of the rows is itself meaningful, so moving one changes how components
 * on the same object are added, drawn and updated.
 */
#include "engine/component_kinds.h"

#include "engine/audio/audio_source.h"
#include "engine/motion/animator.h"
#include "engine/motion/particles.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/blocker.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/row_layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace glamlet {
namespace {

// Builds one row. The lambda captures nothing, so it converts to the plain function pointer in
// ComponentKind. T needs a default constructor.
template <class T>
constexpr ComponentKind Kind(std::string_view key) {
  return {key, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }};
}

constexpr ComponentKind kComponentKinds[] = {
    // Looks.
    Kind<CanvasGroup>("group"),
    Kind<SkeletonGraphic>("skeleton"),
    Kind<Clip>("clip"),
    Kind<Image>("image"),
    Kind<Text>("text"),

    // Touch.
    Kind<Button>("button"),
    Kind<Blocker>("blocker"),
    Kind<Toggle>("toggle"),
    Kind<InputField>("input"),
    Kind<ScrollView>("scroll"),

    // Layout.
    Kind<RowLayout>("row"),
    Kind<GridLayout>("grid"),

    // Motion. The animator comes last, to find the components that its tracks drive.
    Kind<Particles>("particles"),
    Kind<Animator>("animator"),

    // Sound.
    Kind<AudioSource>("audio_source"),
};

}  // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const ComponentKind> ComponentKinds() { return kComponentKinds; }

}  // namespace glamlet
