// Memory that is fresh from the system costs more to touch than a picture costs to unpack, above
// all in a virtual machine, and a change of screen needs tens of megabytes within one frame.
#pragma once

namespace glamlet {

// Has room for the game's pictures and for its small blocks made ready in the background; the
// allocator keeps it.
// Where the system cannot do that, the game is only slower.
void WarmUpHeap();

}  // namespace glamlet
