#include "services/config/on_line_config.h"

#include "services/config/network_controller.h"
#include "services/config/server_reply.h"
#include "services/sdk/current_bundle_version.h"
#include "services/server_test.h"
#include "wardrobe/player/player_data.h"

namespace glamlet {
namespace {

class OnLineConfigTest : public ServerTest {
 protected:
  static OnLineConfig& config() { return *PlayerData::_OnLineConfig; }

  static Json Row(std::string_view name, const Json& value,
                  int version = CurrentBundleVersion::GetBundleVersionCode()) {
    return {{"configKey", fmt::format("{}_{}", version, name)}, {"configValue", value}};
  }
  static std::string ReplyWith(const std::vector<Json>& rows) {
    return Json{{"code", 200}, {"data", rows}}.dump();
  }
  static void StartAndFetch() {
    StartGame();
    Play(0.2);
  }

  const Texts default_weights_{"50", "50", "0", "0"};
  const std::string good_reply_ = ReplyWith({Row("ABTest", "70,30,0,0")});
};

TEST_F(OnLineConfigTest, FetchesThisVersionsRowsAndRetriesOnce) {
  Serve({{"busy", 503},
         {ReplyWith({Row("ABTest", "10,90,0,0", 99), Row("Note", R"(a "quoted" \ word)"),
                     Row("ABTest", "70,30,0,0"), Row("ShowIP", "0"), Row("ShowIP", "1"),
                     Row("ad_interval_forBuyer", "0")})}});
  StartAndFetch();
  const auto requests = server_->requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].method, "GET");
  EXPECT_EQ(requests[1].path,
            fmt::format("/api/lumora/game/config/v1/{}/{}/prefix", SDKID::ProjectId,
                        CurrentBundleVersion::GetBundleVersionCode()));
  EXPECT_EQ(requests[1].headers.at("Content-Type"), "application/json;charset=utf-8");
  EXPECT_EQ(TimesLogged("请求配置失败，responseCode:503"), 1);

  EXPECT_EQ(config().GetABTestConfig(), (Texts{"70", "30", "0", "0"}));
  EXPECT_EQ(config().GetShopIPConfig(), Texts{"0"});
  EXPECT_EQ(config().GetBuyerConfig(), (Texts{"1", "60", "60"})) << "it follows a doubled key";
}

TEST_F(OnLineConfigTest, FramesGoOnWhileTheServerSaysNothing) {
  Serve({{.stall = true}});
  NetworkController::defaultTimeout = 600;
  StartGame();
  RunFor(5);
  EXPECT_TRUE(Http::in_flight());
  EXPECT_EQ(config().GetABTestConfig(), default_weights_);
}

TEST_F(OnLineConfigTest, TwoTimeOutsLeaveTheDefaultsAndOneLineAboutTheNetwork) {
  Serve({{.stall = true}});
  NetworkController::defaultTimeout = 0.2;
  StartAndFetch();
  EXPECT_EQ(TimesLogged("请求配置失败，请检查网络！"), 1);
  EXPECT_EQ(TimesLogged("获取在线配置失败，使用本地配置！"), 1);
  EXPECT_EQ(config().GetABTestConfig(), default_weights_);
}

TEST_F(OnLineConfigTest, AnUntrustedCertificateIsRefused) {
  Serve({{good_reply_}});
  const HttpsServer stranger(std::vector<HttpsServer::Reply>{{}});
  Http::Route(HttpsServer::kHost, server_->address(), stranger.ca_file());
  StartAndFetch();
  EXPECT_TRUE(server_->requests().empty());
  EXPECT_EQ(config().GetABTestConfig(), default_weights_);
}

TEST_F(OnLineConfigTest, WithNoDomainNothingIsSentAndNothingIsAnError) {
  Serve({{good_reply_}});
  SDKID::OverrideDomain("");
  StartGame({.debug = true});
  NetworkController::PostRequest("https://api./submit", "{}", {}, {});
  EXPECT_FALSE(Http::in_flight());
  Step(3);
  EXPECT_EQ(TimesLogged("获取在线配置失败，使用本地配置！"), 1);
  EXPECT_EQ(TimesLogged("post error"), 1);
  for (const LogLine& line : Log::Recent()) EXPECT_NE(line.level, LogLevel::kError) << line.text;
}

TEST_F(OnLineConfigTest, NoMalformedReplyThrowsOrChangesTheValues) {
  const std::string deep = std::string(300'000, '[') + std::string(300'000, ']');
  const Texts replies{"",
                      "<html>",
                      "\\",
                      "\\u12",
                      "\xff\xfe",
                      "[]",
                      "7",
                      R"({"data":[]})",
                      R"({"code":500})",
                      R"({"code":null})",
                      R"({"code":200})",
                      R"({"code":200,"data":"rows"})",
                      R"({"code":200,"data":[1]})",
                      R"({"code":)" + deep + R"(,"data":[]})"};
  std::vector<HttpsServer::Reply> script{{good_reply_}};
  for (const std::string& reply : replies) script.push_back({reply});
  Serve(script);
  StartAndFetch();
  for (const std::string& reply : replies) {
    std::optional<bool> loaded;
    config().StartRoutine([](std::optional<bool>* result) -> Routine {
      *result = co_await config().InitCommonConfig();
    }(&loaded));
    Play(0.1);
    EXPECT_EQ(loaded, false) << reply.substr(0, 40);
  }
  EXPECT_EQ(config().GetABTestConfig()[0], "70");
  EXPECT_EQ(TimesLogged("配置获取失败，错误码：500"), 1);
}

TEST_F(OnLineConfigTest, AnUnusableValueGivesItsKeysDefault) {
  StartGame();
  const auto weights_for = [](const Json& value) {
    EXPECT_TRUE(config().AnalysisCommonConfig(ReplyWith({Row("ABTest", value)})));
    config().LoadServerConfig();
    return config().GetABTestConfig();
  };
  for (const Json& value :
       std::vector<Json>{"", nullptr, "70,30", "70,x,0,0", "70,,0,0", "99999999999,0,0,0"}) {
    EXPECT_EQ(weights_for(value), default_weights_) << value;
  }
  EXPECT_EQ(weights_for("10, 20 ,30"), (Texts{"10", "20", "30"}));
}

TEST(ServerReplyTest, ABodyIsUnescapedOnlyWhenItIsNotJsonAlready) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"a":"say \"hi\" \\ \u0041"})", R"({"a":"say \"hi\" \\ \u0041"})"},
      {R"({\"a\":\"\u0041\ud83d\ude00\"}\n)", "{\"a\":\"A😀\"}\n"},
      {R"(\{\"a\":\"\\\\\"})", R"({"a":"\\"})"},
  };
  for (const auto& [body, expected] : cases) EXPECT_EQ(ServerReply::Unwrap(body), expected);
}

}  // namespace
}  // namespace glamlet
