#include "engine/render/freeing_pass.h"

#include <malloc.h>

#include "engine/core/threads.h"
#include "engine/render/renderer.h"
#include "engine/ui/views.h"

namespace glamlet {
namespace {

void FreeUnused() {
  Renderer* renderer = Renderer::IfOpen();
  if (!renderer) return;
  renderer->textures().ReleaseAllBut(TexturesInScene());
  // The allocator would keep the freed pictures' pages for itself.
  malloc_trim(0);
}

}  // namespace

FreeingPass FreeingPass::Start() {
  const FreeingPass pass;
  MainThread::Post([done = pass.done_] {
    *done = true;
    FreeUnused();
  });
  return pass;
}

}  // namespace glamlet
