/*
 * Performs one HTTP exchange on the calling thread, and turns the exceptions of its helpers into a
 * reply that carries only an error text. PerformTransfer builds a Transfer from the request,
 * applies the route of the host if there is one, and runs it. The exchange goes through curl's
 * multi interface because its poll can be woken from another thread, which is how a stop request
 * gets through. The reply's bytes gather in the Transfer until the end.
 */
#include "engine/net/transfer.h"

#include <algorithm>
#include <array>

#include <curl/curl.h>

#include "engine/core/error.h"
#include "engine/core/owned.h"

namespace glamlet {
namespace {

constexpr int kMillisecondsPerSecond = 1000;

using TextList = Owned<curl_slist, curl_slist_free_all>;

void Check(CURLcode code) {
  if (code != CURLE_OK) throw Error("{}", curl_easy_strerror(code));
}

void Check(CURLMcode code) {
  if (code != CURLM_OK) throw Error("{}", curl_multi_strerror(code));
}

void Append(TextList& list, const std::string& text) {
  // Releasing first matters: appending to a list that is not empty returns the same head, which
  // reset would otherwise free.
  list.reset(curl_slist_append(list.release(), text.c_str()));
}

// Empty when `url` is malformed.
std::string HostOf(const std::string& url) {
  const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
  char* host = nullptr;
  curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
  curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0);
  // Curl allocated the host, and it is freed after the returned string has copied it.
  const Owned<char, curl_free> owned_host(host);
  return host ? host : "";
}

class Transfer {
 public:
  explicit Transfer(const HttpRequest& request) : most_reply_bytes_(request.most_reply_bytes) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // To curl, zero would mean no limit.
    Set(CURLOPT_TIMEOUT_MS,
        std::max(1L, static_cast<long>(request.timeout_seconds * kMillisecondsPerSecond)));
    // Keeps curl from using signals for its timeouts, which does not go with several threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    // Leaves a stuck name look-up behind instead of waiting for it.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_ERRORBUFFER, error_text_.data());
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    SetHeaders(request.headers);
    if (!request.body) return;
    // The size goes first, because the next option copies that many bytes; without it the copy
    // would end at the first zero byte.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    Set(CURLOPT_COPYPOSTFIELDS, request.body->data());
  }
  // The easy handle has to leave the multi handle before either is cleaned up.
  ~Transfer() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

  void Follow(const HttpRoute& route) {
    // The empty host and port before the address match every connection. The URL keeps its own
    // host name, and certificates are checked against that.
    Append(connect_to_, "::" + route.address);
    Set(CURLOPT_CONNECT_TO, connect_to_.get());
    // An empty string also overrules a proxy from the environment.
    Set(CURLOPT_PROXY, "");
    Set(CURLOPT_CAINFO, route.ca_file.c_str());
    // Otherwise certificates from curl's default directory would be accepted besides those in the
    // file.
    Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
  }

  HttpReply Run(const std::stop_token& stop) {
    const CURLcode result = WaitForResult(stop);
    // Tested first, since curl itself would report only a failed write.
    if (too_long_) throw Error("The reply is longer than {} bytes", most_reply_bytes_);
    // The buffer starts as zeros, so a first character means that curl has left a more exact
    // message than the code's general one.
    if (result != CURLE_OK && error_text_.front()) throw Error("{}", error_text_.data());
    Check(result);
    long status = 0;
    Check(curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status));
    return {static_cast<int>(status), std::move(reply_body_)};
  }

 private:
  // curl_easy_setopt is variadic and converts nothing, so the value must have exactly the type
  // that the option expects, such as 1L for a long.
  template <class Value>
  void Set(CURLoption option, Value value) {
    Check(curl_easy_setopt(easy_.get(), option, value));
  }

  void SetHeaders(const HttpHeaders& headers) {
    // To curl, "Name:" means "leave this header out" and "Name;" means "send it empty".
    for (const auto& [name, value] : headers) {
      Append(headers_, value.empty() ? name + ";" : name + ": " + value);
    }
    Set(CURLOPT_HTTPHEADER, headers_.get());
  }

  CURLcode WaitForResult(const std::stop_token& stop) {
    // Without this, a stop could go unnoticed for the full second that the poll may sleep.
    const std::stop_callback wake_up(stop, [this] { curl_multi_wakeup(multi_.get()); });
    Check(curl_multi_add_handle(multi_.get(), easy_.get()));
    while (!stop.stop_requested()) {
      int count = 0;
      Check(curl_multi_perform(multi_.get(), &count));
      if (const CURLMsg* end = curl_multi_info_read(multi_.get(), &count)) return end->data.result;
      Check(curl_multi_poll(multi_.get(), nullptr, 0, kMillisecondsPerSecond, nullptr));
    }
    return CURLE_ABORTED_BY_CALLBACK;
  }

  // Taking fewer bytes than were offered ends the transfer.
  static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    // With a limit of 10 and 8 bytes held, 2 more are taken but 3 are refused.
    transfer.too_long_ = transfer.reply_body_.size() + count > transfer.most_reply_bytes_;
    if (transfer.too_long_) return 0;
    transfer.reply_body_.append(bytes, count);
    return count;
  }

  size_t most_reply_bytes_;
  bool too_long_ = false;
  std::string reply_body_;
  std::array<char, CURL_ERROR_SIZE> error_text_{};
  TextList headers_;
  TextList connect_to_;
  // After everything that they point into.
  Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
  Owned<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
};

}  // namespace

HttpReply PerformTransfer(const HttpRequest& request, const HttpRoutes& routes,
                          const std::stop_token& stop) {
  try {
    // Requests run on several threads, and a static local is initialised once while the others
    // wait. A failure is kept, and fails each later request as well.
    static const CURLcode library_start = curl_global_init(CURL_GLOBAL_DEFAULT);
    Check(library_start);
    Transfer transfer(request);
    const auto route = routes.find(HostOf(request.url));
    if (route != routes.end()) transfer.Follow(route->second);
    return transfer.Run(stop);
  } catch (const std::exception& error) {
    return {.error = error.what()};
  }
}

}  // namespace glamlet
