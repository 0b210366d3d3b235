/*
 * Draws the sprite field through bare GL calls and through the engine's objects, and reports how
 * the two frame times compare. One untimed frame of each is first checked to give nearly the same
 * picture, since times for different work could not be compared. Then both draw the same 600
 * frames, which holds only while Drift counts one frame per step, level with the number given to
 * the floor.
 */
#include "bench/engine_overhead.h"

#include <cstdlib>

#include <GLES3/gl3.h>

#include "bench/floor.h"
#include "bench/sprite_field.h"
#include "bench/timings.h"
#include "engine/core/error.h"
#include "engine/frame_loop.h"
#include "engine/render/offscreen_target.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/image.h"

namespace glamlet {
namespace {

constexpr int kFrames = 600;
constexpr double kMostOverFloor = 1.15;
// In steps of a colour byte, averaged over the picture. The two choose their mipmaps differently.
constexpr double kLargestDifference = 1;
constexpr PixelRect kWholeScreen{.size = SpriteField::kScreenSize};

class Drift : public Component {
 public:
  explicit Drift(int sprite) : sprite_(sprite) {}

 private:
  void OnFrame() override {
    // The count starts at 0, so the step before the timing matches floor.Draw(0). Positions come
    // in pixels, while objects are placed in units.
    const Vec2 pixels = SpriteField::Position(sprite_, frame_++);
    object().SetAnchoredPosition(pixels / Screen::PixelsPerUnit());
  }

  int sprite_;
  int frame_ = 0;
};

Ref<Object> AddPicture(Object& parent, const SpritePtr& sprite, Vec2 pixels) {
  const Ref<Object> object = parent.AddChild("Picture");
  object->SetSize(pixels / Screen::PixelsPerUnit());
  object->Add<Image>()->SetSprite(sprite);
  return object;
}

Ref<Object> BuildField() {
  const auto backdrop =
      std::make_shared<Sprite>(Texture::FromBitmap(SpriteField::BackdropPicture()));
  const auto sprite = std::make_shared<Sprite>(Texture::FromBitmap(SpriteField::SpritePicture()));
  // The sprites become children of the backdrop, so destroying it clears the whole field.
  const Ref<Object> field = AddPicture(Scene::Root(), backdrop, SpriteField::kScreenSize);
  for (int i = 0; i < SpriteField::kSpriteCount; ++i) {
    AddPicture(*field, sprite, Vec2(SpriteField::kSpritePixels))->Add<Drift>(i);
  }
  return field;
}

void ExpectSamePicture(const Bitmap& a, const Bitmap& b) {
  double difference = 0;
  for (size_t i = 0; i < a.bytes.size(); ++i) difference += std::abs(a.bytes[i] - b.bytes[i]);
  if (difference / a.bytes.size() > kLargestDifference) {
    throw Error("The engine and the floor draw different pictures");
  }
}

}  // namespace

Figures MeasureEngineOverhead() {
  Screen::SetSize(SpriteField::kScreenSize);
  Renderer& renderer = Renderer::Get();
  const OffscreenTarget target(SpriteField::kScreenSize);
  Floor floor;
  const Ref<Object> field = BuildField();

  // The first frame is not timed: it compiles shaders and uploads pictures.
  floor.Draw(0);
  // Read back now, because the engine draws over the same target.
  const Bitmap floor_picture = target.Read(kWholeScreen);
  FrameLoop::Step();
  renderer.Draw(kWholeScreen);
  ExpectSamePicture(floor_picture, target.Read(kWholeScreen));

  // They take turns frame by frame, so that a busy machine slows both alike.
  Timings floor_frames, engine_frames, own_work;
  for (int frame = 1; frame <= kFrames; ++frame) {
    floor_frames.Time([&] {
      floor.Draw(frame);
      // Waits for GL to finish, so that the time covers the drawing and not just the handing over
      // of commands.
      glFinish();
    });
    engine_frames.Time([&] {
      own_work.Time([&] {
        FrameLoop::Step();
        renderer.Record(kWholeScreen);
      });
      renderer.Submit();
      glFinish();
    });
  }
  field->Destroy();

  // Only the ratio has a limit: with a floor of 2 ms the engine may take 2.3 ms.
  return {{"floor_ms", "median frame of the sprite field in bare GL", floor_frames.Median()},
          {"engine_ms", "median frame of the same made of objects", engine_frames.Median()},
          {"engine_cpu_ms", "of which before the GL calls", own_work.Median()},
          {"engine_over_floor", "the engine's frame divided by the floor's",
           engine_frames.Median() / floor_frames.Median(), kMostOverFloor}};
}

}  // namespace glamlet
