// Renders content/art into sprites, with the options of each folder's pictures.yaml.
#pragma once

namespace glamlet {

class Bake;

void BakePictures(Bake& bake);

}  // namespace glamlet
