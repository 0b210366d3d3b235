#include "services/native/device_utils.h"

#include "engine/app/application.h"
#include "engine/core/wall_clock.h"
#include "engine/storage/files.h"
#include "services/config/network_controller.h"
#include "services/server_test.h"
#include "support/child_process.h"

namespace glamlet {
namespace {

class FeedbackUploadTest : public ServerTest {
 protected:
  static void Start() {
    StartGame();
    Play(0.1);
  }
  static std::optional<bool> Upload(const std::string& text) {
    std::optional<bool> result;
    DeviceUtils::UploadDeviceInfo(
        4, "me@glamlet.test(Email)", text,
        [&result](bool succeeded, const std::string&) { result = succeeded; });
    EXPECT_FALSE(result) << "the callback ran before the call had returned";
    Play(0.1);
    return result;
  }

  // From the system's own tool, which shares no code with the game.
  std::string Md5ByTool(const std::string& text) const {
    const std::filesystem::path file = data_folder_ / "signed";
    Files::WriteAtomically(file, text);
    const std::string line = ChildProcess("md5sum", {file}).ReadLine().value();
    return line.substr(0, line.find(' '));
  }

  static Texts KeysOf(const Json& object) {
    Texts keys;
    for (const auto& member : object.items()) keys.push_back(member.key());
    return keys;
  }
};

TEST_F(FeedbackUploadTest, TheRequestIsOrderedStampedAndSigned) {
  Serve({{R"({"code":200,"data":[]})"}});
  Start();
  const int64_t now = WallClock::UtcNow().ToSeconds();
  EXPECT_EQ(Upload("裙子 \"clips\""), true);

  const HttpsServer::Request request = server_->requests().at(1);
  const std::string time = request.headers.at("requestTime");
  EXPECT_EQ(time, std::to_string(now - 8 * 3600));
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.path, "/api/lumora/event/v1/submit?requestTime=" + time);
  EXPECT_EQ(request.headers.at("Content-Type"), "application/json;charset=utf-8");

  const Json body = Json::parse(request.body);
  EXPECT_EQ(KeysOf(body), (Texts{"device", "deviceNum", "eventInfo", "projectId"}));
  EXPECT_EQ(KeysOf(body["device"]), (Texts{"deviceType", "deviceManu", "deviceBoard", "deviceBrand",
                                           "deviceModel", "height", "width", "buildVersion",
                                           "network", "mem", "country", "language", "provider"}));
  EXPECT_EQ(body["device"]["mem"], std::ceil(Application::memory_megabytes() / 1024.0));
  EXPECT_EQ(body["eventInfo"], (Json{{"projectChannel", "Google"},
                                     {"projectVersion", Application::version()},
                                     {"type", "1-4"},
                                     {"email", "me@glamlet.test(Email)"},
                                     {"content", "裙子 \"clips\""}}));
  const std::string device = body["deviceNum"];
  EXPECT_FALSE(device.empty());
  EXPECT_EQ(request.headers.at("apiSign"),
            Md5ByTool(SDKID::ProjectId + ":" + device + ":" + time + ":" + request.body));
}

TEST_F(FeedbackUploadTest, OnlyAReplyWithCode200IsASuccessAndOnlyAFailedTransportIsRetried) {
  const HttpsServer::Reply accepted{R"({"code":200})"}, down{R"({"code":200})", 500};
  Serve({accepted, down, accepted, down, down, {R"({"code":403})"}, {"<html>"}});
  Start();
  for (const auto& [succeeds, requests_so_far] :
       {std::pair{true, 3u}, {false, 5u}, {false, 6u}, {false, 7u}}) {
    EXPECT_EQ(Upload("Hello"), succeeds);
    EXPECT_EQ(server_->requests().size(), requests_so_far);
  }
}

TEST_F(FeedbackUploadTest, ASilentServerOrAStrangeCertificateIsAFailure) {
  Serve({{R"({"code":200,"data":[]})"}, {.stall = true}});
  Start();
  const double usual_timeout = std::exchange(NetworkController::defaultTimeout, 0.2);
  EXPECT_EQ(Upload("Hello"), false);
  EXPECT_EQ(server_->requests().size(), 3u) << "two tries";
  EXPECT_EQ(TimesLogged("post request error,result:0"), 2);

  const HttpsServer stranger(std::vector<HttpsServer::Reply>{{}});
  Http::Route(HttpsServer::kHost, server_->address(), stranger.ca_file());
  EXPECT_EQ(Upload("Hello"), false);
  EXPECT_EQ(server_->requests().size(), 3u);
  NetworkController::defaultTimeout = usual_timeout;
}

}  // namespace
}  // namespace glamlet
