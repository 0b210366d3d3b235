// glamlet-floor: draws the floor's first frame and says so. The benchmark times its start.

#include <cstdio>

#include <GLES3/gl3.h>

#include "bench/floor.h"
#include "bench/sprite_field.h"
#include "engine/render/gl_context.h"
#include "engine/render/offscreen_target.h"

int main() {
  using namespace glamlet;

  const auto context = GlContext::Offscreen();
  const OffscreenTarget target(SpriteField::kScreenSize);
  Floor floor;
  floor.Draw(0);
  glFinish();
  std::puts("drawn");
  std::fflush(stdout);
}
