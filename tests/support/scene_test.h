// Base of tests that step frames. Any fault fails the test, unless the test has claimed it.
#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/faults.h"
#include "engine/scene/scene.h"

namespace glamlet {

class SceneTest : public testing::Test {
 protected:
  SceneTest();
  void TearDown() override;

  static void Step(int frames = 1);
  static void RunFor(double real_seconds);
  // Instances a template, written as JSON, that names no assets.
  static Ref<Object> Build(std::string_view json, Object& parent = Scene::Root());
  // Claims the oldest unclaimed fault and gives its message; empty when there is none.
  std::string TakeFault();

 private:
  // Those of earlier tests in the same process count as claimed.
  size_t claimed_faults_ = Faults::All().size();
};

}  // namespace glamlet
