// Turns content/templates into the engine's templates, and checks each by building it.
#pragma once

namespace glamlet {

class Bake;

// Needs the pictures, terms, sounds and skeletons to be there.
void BakeTemplates(Bake& bake);

}  // namespace glamlet
