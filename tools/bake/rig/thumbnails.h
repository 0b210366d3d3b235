// Pictures every DressUp row for its cell, framed as content/rig/thumbnails.yaml says.
#pragma once

#include <memory>

namespace glamlet {

class Bake;
class Wardrobe;

void AddThumbnails(Bake& bake, const std::shared_ptr<const Wardrobe>& wardrobe);

}  // namespace glamlet
