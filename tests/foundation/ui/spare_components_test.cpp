/*
 * Exercises two components directly, on objects the tests build themselves: a camera control that
 * moves and scales two layers, and a button that reports a press and a click through separate
 * callbacks.
 */
#include "engine/scene/screen.h"
#include "foundation/ui/camera_follow_ctrl.h"
#include "foundation/ui/flip_button.h"
#include "support/touch_test.h"

namespace glamlet {
namespace {

using SpareComponentsTest = TouchTest;

TEST_F(SpareComponentsTest, TheCamerasZoomApartAndReturnTogether) {
  const Ref<Object> near = Scene::Root().AddChild("near");
  const Ref<Object> far = Scene::Root().AddChild("far");
  const Ref<CameraFollowCtrl> camera = near->Add<CameraFollowCtrl>(*far);
  camera->SetSize(2.5f, 0.2f);
  camera->SetPosition({1, 0}, 0.2f);
  RunFor(0.3);
  // Moving the camera by 1 to the right shifts the layers to the left: the far one by 1, the near
  // one by 2, as it is also scaled by 2.
  EXPECT_FLOAT_EQ(near->scale().x, 2);
  EXPECT_FLOAT_EQ(near->world_position().x, -2);
  EXPECT_FLOAT_EQ(far->world_position().x, -1);
  camera->ResetCamera();
  RunFor(0.6);
  EXPECT_FLOAT_EQ(near->scale().x, 1);
  EXPECT_FLOAT_EQ(far->world_position().y, -1);
}

TEST_F(SpareComponentsTest, AFlipButtonTellsOfThePressAndThenOfTheClick) {
  const Ref<FlipButton> button = Build(R"({"name": "card", "size": 200})")->Add<FlipButton>();
  std::string heard;
  // Both callbacks append to one string, so the checks prove their order as well as the calls.
  button->OnSelectCallback = [&] { heard += "pressed "; };
  button->OnPointUp = [&](Object& clicked) { heard += clicked.name(); };
  Press({0, 0});
  EXPECT_EQ(heard, "pressed ");
  Release({0, 0});
  EXPECT_EQ(heard, "pressed card");
}

}  // namespace
}  // namespace glamlet
