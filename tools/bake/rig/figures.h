// Bakes the pictures of her that content/rig/pictures declares: head icons, pose icons, suits and
// the figures on cards and banners. docs/skeletons.md describes the options.
#pragma once

#include <memory>

namespace glamlet {

class Bake;
class Wardrobe;

void AddFigures(Bake& bake, const std::shared_ptr<const Wardrobe>& wardrobe);

}  // namespace glamlet
