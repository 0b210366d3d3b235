// The scene as a script sees it: the paths of objects, and what is shown where.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace glamlet {

class ScrollView;

// A path is the name of a panel's root and then child names, or "#2" for the third child. Among
// roots of one name the topmost shown one wins. Gives an empty handle when there is no such object.
Ref<Object> FindByPath(std::string_view path);
// The path that leads to `object`.
std::string PathOf(const Object& object);

// Active, with a size, an opacity and a place on the screen or in a scroll view that is shown. An
// object with no size or opacity of its own is shown when something below it is.
bool IsShown(const Object& object);
bool IsShown(std::string_view path);
// The names of the shown panels, bottom to top, without effects and toasts.
std::vector<std::string> ShownPanels();
// Whether the game has raised the blocker that stops all touches.
bool IsBlockerUp();

// The nearest scroll view whose content holds `object`, or an empty handle.
Ref<ScrollView> ScrollViewAround(const Object& object);
// The upright rectangle around `object`, on the canvas.
Rect CanvasBounds(const Object& object);
// Where a finger would touch `object`, in screen pixels from the bottom left: at its centre, or
// while that is out of view, at the centre of what can be seen.
Vec2 AimAt(const Object& object);
// Scripts count pixels from the top and the engine from the bottom. This converts either way.
Vec2 FlipVertically(Vec2 screen_position);

}  // namespace glamlet
