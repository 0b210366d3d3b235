/*
 * Asks for stars and closes after either answer. A star's place in the row is its rating, and four
 * stars or more also open the store's review through NativeController before the panel leaves.
 */
#include "services/screens/ios_praise_panel.h"

#include "foundation/prelude.h"
#include "services/analytics/sdk_local_data.h"
#include "services/native/native_controller.h"

namespace glamlet {
namespace {

constexpr Vec2 kWindowSize{840, 960};
constexpr Vec2 kWindowSizeOnWideScreen{840, 860};
constexpr int kFewestStarsForReview = 4;

}  // namespace

void IosPraisePanel::Init(Object& obj) {
  BuiltInPanel::Init(obj);
  Find("Bg")->SetSize(Screen::width() > Screen::height() ? kWindowSizeOnWideScreen : kWindowSize);
  // Set as soon as the panel opens, so "not now" counts just as a rating does.
  SDKLocalData::IsPraised.Set(true);
  starNode = Find("Bg/StarNode");
  for (int index = 0; index < starNode->child_count(); ++index) {
    // The index is captured by value, so each star keeps its own: the third has index 2 and calls
    // Rate(3).
    starNode->child(index)->Get<Button>()->OnClick(this, [this, index] { Rate(index + 1); });
  }
  Find<Button>("Bg/NotNow")->OnClick(this, &IosPraisePanel::Close);
}

void IosPraisePanel::Rate(int stars) {
  // Lights the tapped star and those before it, by way of each star's first child.
  for (int index = 0; index < stars; ++index) starNode->child(index)->child(0)->SetActive(true);
  if (stars >= kFewestStarsForReview) NativeController::OpenReview();
  Close();
}

}  // namespace glamlet
