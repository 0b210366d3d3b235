#include "engine/render/freeing_pass.h"

#include <utility>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/views.h"

namespace glamlet {
namespace {

// The passes asked for since the last ran. Main thread only.
std::vector<std::shared_ptr<bool>> started;

void FreeUnused() {
  if (Renderer* renderer = Renderer::IfOpen())
    renderer->textures().ReleaseAllBut(TexturesInScene());
}

}  // namespace

FreeingPass FreeingPass::Start() {
  const FreeingPass pass;
  started.push_back(pass.done_);
  return pass;
}

void FreeingPass::RunStarted() {
  if (started.empty()) return;
  // One pass serves all that were asked for.
  FreeUnused();
  for (const std::shared_ptr<bool>& done : std::exchange(started, {})) *done = true;
}

}  // namespace glamlet
