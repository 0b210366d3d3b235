// Requests to the game server, each tried twice. None holds up a frame, and with no server
// configured each fails without touching the network.
#pragma once

#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/net/http.h"

namespace glamlet {

struct RequestCallbackData {
  std::string data;
  int code = 0;
  std::string message;
};

// `result` is true when the server answered and its "code" was 200. Make it with Bind when it
// points into a panel: the request may outlive that.
using NetworkCompleteCallback = std::function<void(bool result, const std::string& text)>;

class NetworkController {
 public:
  static inline double defaultTimeout = 5;  // Seconds for each attempt.
  static constexpr int defaultTryCount = 2;

  // The body, or an empty text when every attempt has failed.
  static Task<std::string> Get(std::string url);
  static Task<std::string> GetEmail(std::string url) { return Get(std::move(url)); }

  // Returns at once. The callback runs in a later frame.
  static void PostRequest(std::string Url, std::string postData, HttpHeaders head_datas,
                          NetworkCompleteCallback completeCallback);
  // An empty record when the text cannot be read.
  static RequestCallbackData CheckRequestData(const std::string& text);

  // What a failed request is logged as: with no server configured, nothing has gone wrong.
  static LogLevel FailureLevel();

 private:
  static Routine Post(std::string url, std::string postData, HttpHeaders head_datas,
                      NetworkCompleteCallback completeCallback);

  static inline bool isSended = false;  // A failed GET has been logged; one is enough.
};

}  // namespace glamlet
