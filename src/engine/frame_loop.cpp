/*
 * Steps the engine's systems in a fixed order: the clocks, posted results and input, then
 * components, routines and tweens, and last the freeing of destroyed objects.
 */
#include "engine/frame_loop.h"

#include "engine/core/threads.h"
#include "engine/core/time.h"
#include "engine/motion/timeline.h"
#include "engine/net/http.h"
#include "engine/render/freeing_pass.h"
#include "engine/render/renderer.h"
#include "engine/scene/focus.h"
#include "engine/scene/routines.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/ui/input.h"

namespace glamlet {

void FrameLoop::Step(double real_seconds) {
  // Advance raises the frame count, so this holds for the first step alone.
  if (Time::frame() == 0) Focus::AnnounceStart();
  Time::Advance(real_seconds, Focus::focused());
  MainThread::RunPosted();
  Input::Deliver();

  Scene::RunFirstFrames();
  Scene::RunFrames();
  Routines::Step(FramePhase::kUpdate);
  Timeline::StepAll();
  // These routines run once the tweens have set this frame's values.
  Routines::Step(FramePhase::kAfterTweens);
  Scene::RunLateFrames();

  Routines::Step(FramePhase::kEndOfFrame);
  Scene::FreeDestroyed();
  // Here rather than with the next frame, which is often the one that builds the next screen.
  FreeingPass::RunStarted();
}

void FrameLoop::ShutDown() {
  Focus::Freeze();
  // Comes before the clearing, so that no background task still runs while the scene goes.
  Background::WaitForAll();
  Routines::Clear();
  Timeline::Clear();
  Scene::Clear();
  Renderer::Close();
  Preferences::Flush();
  Http::ShutDown();
}

}  // namespace glamlet
