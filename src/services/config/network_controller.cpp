/*
 * Runs GET and POST requests as coroutines, repeating a failed attempt until defaultTryCount is
 * used up. Attempt hides whether there is a server, so both loops work the same without one. Get
 * hands its text to whoever awaits it; Post judges the "code" in the reply through
 * CheckRequestData and tells the callback.
 */
#include "services/config/network_controller.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/owner.h"
#include "engine/scene/routines.h"
#include "services/config/server_reply.h"
#include "services/sdk/sdk_id.h"

namespace glamlet {
namespace {

bool HasServer() { return !SDKID::domainName.empty(); }

HttpRequest JsonRequest(std::string url) {
  HttpRequest request(std::move(url));
  request.headers.emplace_back("Content-Type", "application/json;charset=utf-8");
  request.timeout_seconds = NetworkController::defaultTimeout;
  return request;
}

Task<HttpReply> Attempt(HttpRequest request) {
  if (HasServer()) co_return co_await Http::Send(std::move(request));
  // Waits a frame so that, without a server too, the callback of PostRequest runs in a later
  // frame.
  co_await NextFrame();
  co_return HttpReply();
}

// The project id signs uploads, so it stays out of the log.
std::string ForLog(std::string url) {
  const size_t at = url.find("/" + SDKID::ProjectId + "/");
  if (!SDKID::ProjectId.empty() && at != url.npos)
    url.replace(at + 1, SDKID::ProjectId.size(), "***");
  return url;
}

std::string WhyGetFailed(int status) {
  if (status == 0) return "请求配置失败，请检查网络！";
  return fmt::format("请求配置失败，responseCode:{}", status);
}

}  // namespace

Task<std::string> NetworkController::Get(std::string url) {
  const HttpRequest request = JsonRequest(url);
  for (int attempt = 0; attempt < defaultTryCount; ++attempt) {
    Log::Info("Get url:{}", ForLog(url));
    HttpReply reply = co_await Attempt(request);
    if (reply.status == HttpReply::kOk) co_return ServerReply::Unwrap(std::move(reply.body));
    // The flag is shared by all GETs and not set back, so a second failure, of this or another
    // url, stays unlogged.
    if (!std::exchange(isSended, true)) Log::Write(FailureLevel(), WhyGetFailed(reply.status));
  }
  co_return "";
}

void NetworkController::PostRequest(std::string Url, std::string postData, HttpHeaders head_datas,
                                    NetworkCompleteCallback completeCallback) {
  Routines::Start(*NoOwner(), Post(std::move(Url), std::move(postData), std::move(head_datas),
                                   std::move(completeCallback)));
}

// Takes its arguments by value because it runs on after PostRequest has returned: the coroutine
// then holds them itself.
Routine NetworkController::Post(std::string url, std::string postData, HttpHeaders head_datas,
                                NetworkCompleteCallback completeCallback) {
  HttpRequest request = JsonRequest(url);
  request.headers.insert(request.headers.end(), head_datas.begin(), head_datas.end());
  request.body = std::move(postData);

  std::string body;
  for (int attempt = 0; attempt < defaultTryCount; ++attempt) {
    HttpReply reply = co_await Attempt(request);
    if (reply.status == HttpReply::kOk) {
      body = ServerReply::Unwrap(std::move(reply.body));
      // A reply with status kOk ends the loop even if its "code" reports an error; only another
      // status is tried again.
      break;
    }
    Log::Write(FailureLevel(), fmt::format("post request error,result:{}", reply.status));
  }
  // An empty `body`, left when both attempts have failed, reads as code 0 and so as a failure.
  const bool result = CheckRequestData(body).code == ServerReply::kSuccess;
  if (!result) {
    Log::Write(FailureLevel(), fmt::format("post error,url:{},res:{}", ForLog(url), body));
  }
  if (completeCallback) completeCallback(result, body);
}

LogLevel NetworkController::FailureLevel() {
  return HasServer() ? LogLevel::kError : LogLevel::kInfo;
}

RequestCallbackData NetworkController::CheckRequestData(const std::string& text) {
  const nlohmann::json reply = ServerReply::Parse(text);
  if (!reply.is_object()) {
    Log::Warning("JsonMapper error: the reply is not a JSON object");
    return {};
  }
  RequestCallbackData record{.data = ServerReply::Field(reply, "data"),
                             .message = ServerReply::Field(reply, "message")};
  // 200 and "200" both give 200; a missing or unreadable code gives 0.
  record.code = ServerReply::WholeNumber(ServerReply::Field(reply, "code")).value_or(0);
  return record;
}

}  // namespace glamlet
