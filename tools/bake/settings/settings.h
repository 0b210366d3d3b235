// Turns each file of content/settings into a data asset or a material.
#pragma once

namespace glamlet {

class Bake;

void BakeSettings(Bake& bake);

}  // namespace glamlet
