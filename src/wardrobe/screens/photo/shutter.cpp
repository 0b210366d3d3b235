/*
 * Runs a shot as one coroutine: it hides the controls, flashes for 0.3 seconds in all, captures,
 * and hands the picture on. Mount has to come before Release, since it finds the flash and the
 * controls that Shoot works with.
 */
#include "wardrobe/screens/photo/shutter.h"

#include "foundation/prelude.h"
#include "foundation/ui/click_par.h"
#include "services/analytics/analytics_controller_client.h"
#include "wardrobe/dress/dress_data.h"
#include "wardrobe/screens/photo/garden_tool.h"

namespace glamlet {
namespace {

constexpr float kFlashUpSeconds = 0.1f;
constexpr float kFlashDownSeconds = 0.2f;

}  // namespace

void Shutter::Mount(Object& screen, const std::vector<std::string>& controls) {
  Init(screen);
  cutNode = Find<Image>("cutNode");
  for (const std::string& name : controls) controls_.push_back(Find(name));
}

void Shutter::Release(std::function<void(TexturePtr)> developed) {
  AnalyticsControllerClient::AnalyticsUiClick("photo");
  StartRoutine(Shoot(std::move(developed)));
}

Routine Shutter::Shoot(std::function<void(TexturePtr)> developed) {
  // Where photoBtn is one of the controls, as on OOTDCutPanel, this also keeps the player from
  // starting a second shot during the first.
  ShowControls(false);
  SoundHelper::PlayEffect("photo");
  cutNode->SetActive(true);
  co_await FadeTo(cutNode, 1, kFlashUpSeconds);
  co_await FadeTo(cutNode, 0, kFlashDownSeconds);
  cutNode->SetActive(false);
  ClickPar::Ins().HideClickPar();

  const std::string number = std::to_string(DressData::Instance().savePhotoID);
  Routine capture =
      GardenTool::SaveCanvasPicture(_obj, number, [this, &developed](TexturePtr picture) {
        ShowControls(true);
        developed(std::move(picture));
      });
  // The callback refers to `developed` in this coroutine's frame, so the frame has to last until
  // the capture is over.
  co_await capture;
}

void Shutter::ShowControls(bool shown) {
  for (const Ref<Object>& control : controls_) control->SetActive(shown);
}

}  // namespace glamlet
