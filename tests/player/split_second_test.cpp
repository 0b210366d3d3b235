// Taps that come closer together than a script's can, because a request is over by its next one.

#include <algorithm>

#include "engine/ui/input.h"
#include "player/player.h"
#include "player/sample_panels.h"
#include "player/sight.h"
#include "support/https_server.h"
#include "support/scene_test.h"

namespace glamlet {
namespace {

using SplitSecond = SceneTest;

// Both taps fall before the first frame runs, so the form gets its second tap while the first
// request can still be in flight.
TEST_F(SplitSecond, FeedbackIsSentOnceAndItsReplyMayOutliveTheForm) {
  const TempFolder data;
  const HttpsServer server(std::vector<HttpsServer::Reply>{{R"({"code": 500})"}});
  Player player({.data = data.path(), .server = server.address(), .ca_file = server.ca_file()});
  OpenSamplePanel("FeedBackPanel");
  player.Wait(1);
  player.Type(*FindByPath("FeedBackPanel/VerticalRoot/AdviceRoot/AdviceInput"), "More hats");

  // The point is worked out once, so the second tap lands where the first did, whatever that one
  // did to the button.
  const Vec2 submit = AimAt(*FindByPath("FeedBackPanel/VerticalRoot/SubmitBtn"));
  for (int tap = 0; tap < 2; ++tap) {
    Input::Press(submit);
    Input::Release(submit);
  }
  // One step handles the taps, and then the form goes; the half second after it gives the reply
  // time to arrive without one.
  player.Step();
  FindByPath("FeedBackPanel")->Destroy();
  player.Wait(0.5);

  EXPECT_EQ(std::ranges::count(server.requests(), "POST", &HttpsServer::Request::method), 1);
  EXPECT_FALSE(IsShown("ToastTip"));
}

}  // namespace
}  // namespace glamlet
