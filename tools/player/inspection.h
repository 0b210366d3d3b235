// What a script is told when it looks at the scene.
#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/scene/object.h"

namespace glamlet {

// The answer to `get`. The handle may be empty.
Json Describe(const Ref<Object>& object);
// A line for `object` and for each object below it, indented by depth.
std::vector<std::string> DescribeTree(const Object& object);
// The shown texts that do not fit their box or the screen, and the shown images with no sprite.
Json Audit();

}  // namespace glamlet
