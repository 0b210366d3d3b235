#include "support/https_server.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "engine/core/date_time.h"
#include "engine/core/error.h"
#include "engine/core/owned.h"
#include "engine/net/http.h"

namespace glamlet {
namespace {

constexpr const char* kLoopback = "127.0.0.1";

using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using Certificate = Owned<X509, X509_free>;

// It signs itself, and so is its own authority.
Certificate MakeCertificate(const std::string& host, EVP_PKEY* key) {
  Certificate owned(X509_new());
  X509* certificate = owned.get();
  X509_set_version(certificate, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
  X509_gmtime_adj(X509_getm_notBefore(certificate), -kSecondsPerDay);
  X509_gmtime_adj(X509_getm_notAfter(certificate), kSecondsPerDay);
  X509_set_pubkey(certificate, key);

  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(host.c_str()), -1, -1, 0);
  X509_set_issuer_name(certificate, name);
  const Owned<X509_EXTENSION, X509_EXTENSION_free> host_name(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("DNS:" + host).c_str()));
  X509_add_ext(certificate, host_name.get(), -1);

  if (!X509_sign(certificate, key, EVP_sha256())) throw Error("Cannot sign the certificate");
  return owned;
}

void WritePem(X509* certificate, const std::filesystem::path& path) {
  const Owned<BIO, BIO_free> file(BIO_new_file(path.c_str(), "w"));
  if (!file || !PEM_write_bio_X509(file.get(), certificate)) {
    throw Error("Cannot write {}", path.string());
  }
}

}  // namespace

struct HttpsServer::Running {
  void Answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    requests.push_back({request.method,
                        request.target,
                        {request.headers.begin(), request.headers.end()},
                        request.body});
    const Reply reply = handler(requests.back());
    if (reply.stall) ended.wait(lock, [this] { return ending; });
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
  }

  Handler handler;
  Key key{EVP_EC_gen("P-256")};
  Certificate certificate = MakeCertificate(kHost, key.get());
  httplib::SSLServer server{certificate.get(), key.get()};
  int port = server.bind_to_any_port(kLoopback);
  std::thread listener;

  std::mutex mutex;
  std::vector<Request> requests;
  std::condition_variable ended;
  bool ending = false;
};

HttpsServer::HttpsServer(Handler handler) : running_(new Running{std::move(handler)}) {
  if (running_->port < 0) throw Error("Cannot listen on {}", kLoopback);
  WritePem(running_->certificate.get(), ca_file());

  const httplib::Server::Handler answer = std::bind_front(&Running::Answer, running_.get());
  running_->server.Get(".*", answer).Post(".*", answer);
  running_->listener = std::thread([this] { running_->server.listen_after_bind(); });
  // A server that is told to stop before it has started would run for ever.
  while (!running_->server.is_running()) std::this_thread::yield();
}

HttpsServer::HttpsServer(std::vector<Reply> replies)
    : HttpsServer([replies, turn = size_t{0}](const Request&) mutable {
        return replies.at(std::min(turn++, replies.size() - 1));
      }) {}

HttpsServer::~HttpsServer() {
  {
    const std::lock_guard lock(running_->mutex);
    running_->ending = true;
  }
  running_->ended.notify_all();
  running_->server.stop();
  running_->listener.join();
}

void HttpsServer::RouteHere() const { Http::Route(kHost, address(), ca_file()); }

std::string HttpsServer::address() const { return fmt::format("{}:{}", kLoopback, running_->port); }

std::vector<HttpsServer::Request> HttpsServer::requests() const {
  const std::lock_guard lock(running_->mutex);
  return running_->requests;
}

}  // namespace glamlet
