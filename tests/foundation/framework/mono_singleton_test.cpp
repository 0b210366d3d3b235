/*
 * Checks how a singleton that lives in the scene comes into being: made at the first request, made
 * again once its object is destroyed, and taken from the scene where one was placed before.
 */
#include "foundation/framework/mono_singleton.h"

#include "support/scene_test.h"

namespace glamlet {

struct SampleService : LumoSDK::MonoSingleton<SampleService> {
  // Asking for the instance during its own creation must give back this same object, not start a
  // second creation.
  void OnCreate() override { seen_while_created = &Instance(); }

  SampleService* seen_while_created = nullptr;
};

struct PlacedService : LumoSDK::MonoSingleton<PlacedService> {};

using MonoSingletonTest = SceneTest;

TEST_F(MonoSingletonTest, IsMadeOnceEvenIfItAsksForItselfAndAgainWhenDestroyed) {
  const Ref<SampleService> first = SampleService::Instance();
  EXPECT_EQ(first->object().name(), "(Singleton) SampleService");
  EXPECT_EQ(first->seen_while_created, first.get());
  EXPECT_EQ(&SampleService::Instance(), first.get());

  first->object().Destroy();
  EXPECT_TRUE(SampleService::Instance().alive());
  EXPECT_EQ(Scene::Root().child_count(), 1);
}

TEST_F(MonoSingletonTest, TheFirstOfTwoInTheSceneWins) {
  const auto first = Scene::Root().AddChild("First")->Add<PlacedService>();
  Scene::Root().AddChild("Second")->Add<PlacedService>();
  EXPECT_EQ(&PlacedService::Instance(), first.get());
  EXPECT_EQ(Log::Recent().back().text, "不能重复创建单例");
}

}  // namespace glamlet
