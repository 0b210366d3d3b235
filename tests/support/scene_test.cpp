/*
 * Steps the frame loop by hand and turns unclaimed faults into test failures. Faults::All() is
 * shared by the whole process, so each test reads it through its own cursor, claimed_faults_.
 * TakeFault moves that cursor on, and TearDown uses it to report what the test left unclaimed.
 */
#include "support/scene_test.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/faults.h"
#include "engine/frame_loop.h"
#include "engine/scene/screen.h"
#include "engine/scene/template.h"

namespace glamlet {
namespace {

class NoLinks : public AssetLinks {
  std::shared_ptr<Asset> FollowAs(const std::string& path, const std::type_info&) override {
    throw Error("no asset '{}'", path);
  }
};

}  // namespace

SceneTest::SceneTest() { Screen::SetSize(Screen::kReferenceSize); }

void SceneTest::TearDown() {
  // Comes before the faults are counted, so that one raised while shutting down still fails this
  // test.
  FrameLoop::ShutDown();
  while (claimed_faults_ < Faults::All().size()) ADD_FAILURE() << "Fault: " << TakeFault();
}

void SceneTest::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) FrameLoop::Step();
}

void SceneTest::RunFor(double real_seconds) {
  Step(static_cast<int>(std::lround(real_seconds * FrameLoop::kFramesPerSecond)));
}

Ref<Object> SceneTest::Build(std::string_view json, Object& parent) {
  NoLinks links;
  return Template(Json::parse(json), links).Instantiate(parent);
}

std::string SceneTest::TakeFault() {
  return claimed_faults_ < Faults::All().size() ? Faults::All()[claimed_faults_++] : "";
}

}  // namespace glamlet
