// The HTTP client. Each request runs on a thread of its own, so none ever holds up a frame.
// Certificates are verified, and redirections are not followed.
//
//   HttpRequest request(url);
//   request.body = text;
//   const HttpReply reply = co_await Http::Send(request);
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/routine.h"

namespace glamlet {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  // Not an aggregate, because GCC 12 destroys one twice when it is written inside a co_await.
  explicit HttpRequest(std::string address) : url(std::move(address)) {}

  std::string url;
  HttpHeaders headers;              // Sent in this order.
  std::optional<std::string> body;  // With one it is a POST, without a GET.
  double timeout_seconds = 5;       // For all of it, by the machine's clock, not the frames'.
  size_t most_reply_bytes = 1 << 20;
};

struct HttpReply {
  static constexpr int kOk = 200;

  int status = 0;  // 0 when no complete reply came; `error` then says why.
  std::string body;
  std::string error;
};

class Http {
 public:
  // A failure is a reply with status 0, never an exception. When the routine that waits ends
  // first, the request still runs to its end.
  static Task<HttpReply> Send(HttpRequest request);

  // From now on reaches `host` at `address`, such as "127.0.0.1:8443", with no look-up and no
  // proxy, and accepts from it only certificates that lead to one in `ca_file`.
  static void Route(const std::string& host, std::string address, std::filesystem::path ca_file);

  // A program that steps frames faster than real time waits here between them, or simulated
  // minutes would pass during one request.
  static bool in_flight();
  static void WaitForAll();

  // Breaks off the requests in flight. Only the frame loop calls this.
  static void ShutDown();
};

}  // namespace glamlet
