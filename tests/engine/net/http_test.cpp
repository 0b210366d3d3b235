/*
 * Sends requests to a local HTTPS server and checks the replies, what the server received and how
 * failures are reported. The fixture routes the server's host name to its address. A routine
 * awaits the reply and stores it; fetching resets the stored reply, waits for the transfers and
 * then steps one frame, in which the routine resumes. Tests that never expect a reply start the
 * routine themselves.
 */
#include "engine/net/http.h"

#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>

#include "engine/frame_loop.h"
#include "engine/net/md5.h"
#include "engine/scene/routines.h"
#include "support/https_server.h"
#include "support/scene_test.h"

namespace glamlet {
namespace {

using testing::HasSubstr;

class HttpTest : public SceneTest {
 protected:
  HttpTest() { server_.RouteHere(); }

  // The request is taken by value, so the coroutine keeps its own copy while it is suspended.
  Routine Await(HttpRequest request) { reply_ = co_await Http::Send(request); }
  HttpReply Fetch(const HttpRequest& request) {
    reply_.reset();
    Routines::Start(*NoOwner(), Await(request));
    Http::WaitForAll();
    Step();
    // This throws if the routine has not stored a reply, so an old one can never pass for a new
    // one.
    return reply_.value();
  }
  static HttpRequest To(const std::string& path) {
    return HttpRequest(std::string("https://") + HttpsServer::kHost + path);
  }

  HttpsServer server_{[](const HttpsServer::Request& request) -> HttpsServer::Reply {
    if (request.path == "/stall") return {.stall = true};
    if (request.path == "/missing") return {"no such page", 404};
    return {"hello"};
  }};
  std::optional<HttpReply> reply_;
};

TEST_F(HttpTest, GetsAndPostsStraightToARoutedHost) {
  // The proxy address is a dead end on this machine, so the request succeeds only if a routed host
  // bypasses it.
  setenv("https_proxy", "http://127.0.0.1:1", 1);
  const HttpReply missing = Fetch(To("/missing"));
  EXPECT_EQ(missing.status, 404) << missing.error;
  EXPECT_EQ(missing.body, "no such page");

  HttpRequest post = To("/submit");
  post.headers = {{"sign", "abc"}, {"Content-Type", "application/json;charset=utf-8"}};
  // The explicit length, 3 + 1 + 3 bytes, keeps the zero byte and what follows it.
  post.body = std::string("你\0好", 7);
  EXPECT_EQ(Fetch(post).status, HttpReply::kOk);

  const auto requests = server_.requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[1].method, "POST");
  EXPECT_EQ(requests[1].body, post.body);
  for (const auto& [name, value] : post.headers) EXPECT_EQ(requests[1].headers.at(name), value);
}

TEST_F(HttpTest, RefusesAnUntrustedCertificateAndOneForAnotherHost) {
  const HttpsServer stranger({{.body = ""}});
  Http::Route(HttpsServer::kHost, server_.address(), stranger.ca_file());
  Http::Route("other.test", server_.address(), server_.ca_file());
  setenv("no_proxy", "*", 1);

  // The three fail in turn because the authority is a stranger's, because the certificate names
  // another host, and because an address without a route does not bring the server's authority
  // with it.
  for (const HttpRequest& request :
       {To("/"), HttpRequest("https://other.test/"), HttpRequest("https://" + server_.address())}) {
    const HttpReply reply = Fetch(request);
    EXPECT_EQ(reply.status, 0);
    EXPECT_THAT(reply.error, HasSubstr("certificate")) << request.url;
  }
  // The connection must end before any request is sent over it.
  EXPECT_TRUE(server_.requests().empty());
}

TEST_F(HttpTest, AFailureIsAReplyWithNoStatusAndNoBody) {
  HttpRequest slow = To("/stall");
  slow.timeout_seconds = 0.2;
  HttpRequest wordy = To("/");
  // The reply "hello" has five bytes, one too many, and no part of it may be handed on.
  wordy.most_reply_bytes = 4;
  const std::pair<HttpRequest, const char*> cases[] = {
      {slow, "time"},
      {wordy, "longer than 4 bytes"},
      {HttpRequest("file://" + server_.ca_file().string()), "not supported"},
      {HttpRequest(""), "URL"}};
  for (const auto& [request, error] : cases) {
    const HttpReply reply = Fetch(request);
    EXPECT_EQ(reply.status, 0) << request.url;
    EXPECT_EQ(reply.body, "");
    EXPECT_THAT(reply.error, HasSubstr(error));
  }
}

TEST_F(HttpTest, ASilentServerHoldsUpNeitherFramesNorShutDown) {
  HttpRequest request = To("/stall");
  request.timeout_seconds = 1e6;
  // The loop below waits until the server has the request, so that it is truly stalled; it also
  // ends if the request fails early.
  Routines::Start(*NoOwner(), Await(request));
  while (server_.requests().empty() && Http::in_flight()) std::this_thread::yield();

  RunFor(10);
  EXPECT_TRUE(Http::in_flight());
  FrameLoop::ShutDown();
  EXPECT_FALSE(Http::in_flight());
  EXPECT_FALSE(reply_);
}

TEST_F(HttpTest, ARequestWhoseOwnerEndsIsStillSentButNotAnswered) {
  const Ref<Object> form = Scene::Root().AddChild("Form");
  Routines::Start(*form, Await(To("/")));
  // The request outlives the form, but the routine that would have stored the reply ends with it.
  form->Destroy();
  Step();
  Http::WaitForAll();
  Step();
  EXPECT_EQ(server_.requests().size(), 1u);
  EXPECT_FALSE(reply_);
}

TEST(Md5Test, GivesThePublishedDigestWithItsLeadingZero) {
  // The first byte is below 16 and needs its zero written out.
  EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
}

}  // namespace
}  // namespace glamlet
