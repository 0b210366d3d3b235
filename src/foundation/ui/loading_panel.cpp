/*
 * Runs a screen change behind a sliding curtain. SetShow blocks input, brings the curtain in and
 * lets ScreenChange swap the screens; DrawAway follows as its last step, then hides the panel and
 * unblocks input.
 */
#include "foundation/ui/loading_panel.h"

#include "foundation/prelude.h"
#include "foundation/ui/screen_change.h"

namespace glamlet {
namespace {

constexpr float kSlideSeconds = 1;
constexpr float kCurtainGoneX = -2700;
constexpr float kPictureDelaySeconds = 0.3f;
constexpr float kPictureSeconds = 0.5f;
constexpr float kPictureGoneScale = 0.8f;

}  // namespace

void LoadingPanel::Init(Object& obj) {
  Panel::Init(obj);
  image = Find<Image>("bg");
  for (size_t i = 0; i < spr.size(); ++i) spr[i] = Find<Image>(std::to_string(i));
}

void LoadingPanel::SetShow(Action Close, Action Open) {
  Show();
  UiManager::_instance->BeginTransition();
  PickPicture();

  const ScreenChange change{std::move(Close), std::move(Open)};
  MoveToX(image, 0, kSlideSeconds).Then(this, [this, change] {
    change.RunBehind(_obj, Bind(this, &LoadingPanel::DrawAway));
  });
  // The picture is fully in at 0.3 + 0.5 = 0.8 seconds, before the curtain stops at 1 second and
  // the swap begins.
  ScaleTo(picture_, 1, kPictureSeconds).After(kPictureDelaySeconds);
  ColorTo(picture_, kWhite, kPictureSeconds).After(kPictureDelaySeconds);
}

void LoadingPanel::PickPicture() {
  picture_ = Random::Pick(spr);
  // The picks of earlier showings are switched off here too, so one picture shows at a time.
  for (const Ref<Image>& picture : spr) picture->SetActive(picture == picture_);
}

void LoadingPanel::DrawAway() {
  MoveToX(image, kCurtainGoneX, kSlideSeconds).Then(this, [this] {
    Hide();
    UiManager::_instance->EndTransition();
  });
  ScaleTo(picture_, kPictureGoneScale, kPictureSeconds);
  ColorTo(picture_, kWhite.WithAlpha(0), kPictureSeconds);
}

}  // namespace glamlet
