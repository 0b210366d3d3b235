#include "engine/net/http.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

#include "engine/net/transfer.h"

namespace glamlet {
namespace {

// One request and the thread that performs it.
class Call {
 public:
  Call(HttpRequest request, HttpRoutes routes)
      : thread_(
            [this, request = std::move(request), routes = std::move(routes)](std::stop_token stop) {
              reply_ = PerformTransfer(request, routes, stop);
              done_ = true;
              done_.notify_all();
            }) {}

  bool done() const { return done_; }
  void WaitUntilDone() const { done_.wait(false); }
  HttpReply TakeReply() { return std::move(reply_); }

 private:
  HttpReply reply_;
  std::atomic<bool> done_ = false;
  std::jthread thread_;  // Last, so that it has been stopped before the rest is destroyed.
};

HttpRoutes routes_by_host;
// Keeps a call that nobody awaits any more, because destroying it would wait for its thread.
std::vector<std::shared_ptr<Call>> started_calls;

}  // namespace

Task<HttpReply> Http::Send(HttpRequest request) {
  std::erase_if(started_calls, std::mem_fn(&Call::done));
  const auto call = std::make_shared<Call>(std::move(request), routes_by_host);
  started_calls.push_back(call);
  // However fast the reply is, it comes in a later frame, so that a run can be replayed.
  co_await NextFrame();
  co_await Until([&call] { return call->done(); });
  co_return call->TakeReply();
}

void Http::Route(const std::string& host, std::string address, std::filesystem::path ca_file) {
  routes_by_host[host] = {std::move(address), std::move(ca_file)};
}

bool Http::in_flight() { return !std::ranges::all_of(started_calls, &Call::done); }

void Http::WaitForAll() { std::ranges::for_each(started_calls, &Call::WaitUntilDone); }

void Http::ShutDown() { started_calls.clear(); }

}  // namespace glamlet
