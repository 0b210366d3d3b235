// Base of tests in which the game talks to a real HTTPS server on loopback.
#pragma once

#include <optional>

#include "services/sdk/sdk_id.h"
#include "services/services_test.h"
#include "support/https_server.h"

namespace glamlet {

class ServerTest : public ServicesTest {
 protected:
  // Call this before StartGame. The first request will be the one for the online configuration.
  void Serve(std::vector<HttpsServer::Reply> replies) {
    server_.emplace(std::move(replies));
    server_->RouteHere();
    SDKID::OverrideDomain("glamlet.test");
  }

  std::optional<HttpsServer> server_;
};

}  // namespace glamlet
