#include "engine/render/freeing_pass.h"

#include "engine/core/threads.h"
#include "engine/render/renderer.h"
#include "engine/ui/views.h"

namespace glamlet {
namespace {

void FreeUnused() {
  if (Renderer* renderer = Renderer::IfOpen())
    renderer->textures().ReleaseAllBut(TexturesInScene());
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
