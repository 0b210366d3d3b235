// A real HTTPS server on a loopback port, with a certificate made for the occasion.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace glamlet {

class HttpsServer {
 public:
  static constexpr const char* kHost = "api.glamlet.test";

  struct Request {
    std::string method;
    std::string path;  // With its query.
    std::map<std::string, std::string> headers;
    std::string body;
  };
  struct Reply {
    std::string body;
    int status = 200;
    bool stall = false;  // Says nothing until the server ends.
  };
  // Runs on the server's threads, one call at a time.
  using Handler = std::function<Reply(const Request&)>;

  explicit HttpsServer(Handler handler);
  // Gives these replies in turn, and the last one from then on.
  explicit HttpsServer(std::vector<Reply> replies);
  ~HttpsServer();

  // Makes this process's requests for kHost come here and trust the certificate.
  void RouteHere() const;
  // For another process: "127.0.0.1:PORT", and the certificate to trust.
  std::string address() const;
  std::filesystem::path ca_file() const { return folder_ / "certificate.pem"; }

  // Those received so far, oldest first.
  std::vector<Request> requests() const;

 private:
  struct Running;

  TempFolder folder_;
  std::unique_ptr<Running> running_;
};

}  // namespace glamlet
