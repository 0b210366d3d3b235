// One HTTP exchange through libcurl, from start to end. Http runs it off the main thread.
#pragma once

#include <filesystem>
#include <map>
#include <stop_token>
#include <string>

#include "engine/net/http.h"

namespace glamlet {

struct HttpRoute {
  std::string address;
  std::filesystem::path ca_file;
};

// By host name.
using HttpRoutes = std::map<std::string, HttpRoute>;

// Returns promptly once `stop` is requested, even in the middle of a name look-up.
HttpReply PerformTransfer(const HttpRequest& request, const HttpRoutes& routes,
                          const std::stop_token& stop);

}  // namespace glamlet
