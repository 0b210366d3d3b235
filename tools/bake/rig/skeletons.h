// The step that bakes content/rig: the body, a skeleton and a thumbnail for every DressUp row, the
// props, and the pictures of her.
#pragma once

namespace glamlet {

class Bake;

void BakeSkeletons(Bake& bake);

}  // namespace glamlet
