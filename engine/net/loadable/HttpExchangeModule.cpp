// The HTTP module of the web-request component: HTTP and HTTPS exchanges through cpp-httplib
// over OpenSSL. Built as a shared module of its own and loaded with the first request
// (engine/net/HttpExchange), so the HTTP and TLS libraries stay out of runs that send nothing.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <optional>

#include <fmt/format.h>
#include <httplib.h>

#include "engine/net/HttpExchange.h"

namespace engine {

namespace {

// Where a request goes: http or https (scheme in any letter case), host, port and the path with
// its query.
struct Target {
  bool tls = false;
  std::string host;
  // Set by ParseUrl to 443 or 80 unless the address names a port.
  int port = 0;
  std::string path;
};

// Splits an address by hand and returns nothing for a form it does not accept. After the scheme,
// host:8080/a?b=1#c gives host "host", port 8080 and path "/a?b=1".
std::optional<Target> ParseUrl(const std::string& url) {
  size_t sep = url.find("://");
  if (sep == std::string::npos) return std::nullopt;
  std::string scheme = url.substr(0, sep);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  Target t;
  if (scheme == "https") {
    t.tls = true;
    t.port = 443;
  } else if (scheme == "http") {
    t.port = 80;
  } else {
    return std::nullopt;
  }
  const size_t start = sep + 3;
  // The authority ends at the first '/', '?' or '#'; with none of them find_first_of gives npos,
  // and min turns that into the end of the text.
  const size_t end = std::min(url.find_first_of("/?#", start), url.size());
  std::string authority = url.substr(start, end - start);
  // Credentials in the address are not sent anywhere.
  if (authority.find('@') != std::string::npos) return std::nullopt;
  std::string portText;
  // An IPv6 address contains colons itself, so it must stand in brackets: [::1]:8080 gives host
  // "::1" and port text "8080". Only a colon and port may follow the bracket.
  if (!authority.empty() && authority.front() == '[') {
    size_t close = authority.find(']');
    if (close == std::string::npos) return std::nullopt;
    t.host = authority.substr(1, close - 1);
    std::string rest = authority.substr(close + 1);
    if (!rest.empty()) {
      if (rest.front() != ':') return std::nullopt;
      portText = rest.substr(1);
    }
  } else {
    size_t colon = authority.find(':');
    t.host = authority.substr(0, colon);
    if (colon != std::string::npos) portText = authority.substr(colon + 1);
  }
  if (t.host.empty()) return std::nullopt;
  if (!portText.empty()) {
    // Five digits at most keep stoi from overflowing; 99999 gets past this line and is refused by
    // the range check. An empty port, as in "host:", keeps the scheme's default.
    if (portText.size() > 5 || portText.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    t.port = std::stoi(portText);
    if (t.port < 1 || t.port > 65535) return std::nullopt;
  }
  // The fragment is for the client only and is cut off. Without a '#' the count is huge and substr
  // stops at the end of the text.
  t.path = url.substr(end, url.find('#', end) - end);
  // An address with a query but no path, host?x=1, becomes "/?x=1"; a bare host becomes "/".
  if (t.path.empty() || t.path.front() != '/') t.path = "/" + t.path;
  return t;
}

bool IsIpAddress(const std::string& host) {
  // in6_addr is the larger of the two address forms, so one buffer serves both calls.
  unsigned char buf[sizeof(in6_addr)];
  return inet_pton(AF_INET, host.c_str(), buf) == 1 || inet_pton(AF_INET6, host.c_str(), buf) == 1;
}

// Certificate checks are always on: the library checks the chain against OpenSSL's default store,
// and the host name (or address) is part of OpenSSL's verification as well, so a certificate for
// another host fails with OpenSSL's own reason. TLS 1.2 is the oldest protocol accepted.
bool VerifyServer(httplib::SSLClient& client, const std::string& host) {
  SSL_CTX* ctx = client.is_valid() ? client.ssl_context() : nullptr;
  if (ctx == nullptr) return false;
  client.enable_server_certificate_verification(true);
  if (SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION) != 1) return false;
  X509_VERIFY_PARAM* param = SSL_CTX_get0_param(ctx);
  // OpenSSL compares an address with the certificate's IP entries and a name with its DNS entries,
  // so each needs its own call.
  if (IsIpAddress(host)) return X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str()) == 1;
  // Refuses a wildcard that covers only part of a label, such as w*.example; a whole-label * still
  // matches.
  X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
  return X509_VERIFY_PARAM_set1_host(param, host.c_str(), host.size()) == 1;
}

// OpenSSL's reason for the first failure recorded on this thread.
std::string OpenSslReason() {
  // Peeking gives the oldest entry in the queue, and clearing then empties it for the next request
  // on this thread.
  unsigned long code = ERR_peek_error();
  ERR_clear_error();
  if (code == 0) return "the handshake did not complete";
  const char* reason = ERR_reason_error_string(code);
  return reason ? reason : fmt::format("OpenSSL error {:#x}", code);
}

// Serves one request. Prepare fills target_, client_ and timeout_, and Send uses them unchecked,
// so Send may follow only a Prepare that returned true. Stop comes from another thread and touches
// nothing but the client.
class HttplibExchange : public HttpExchange {
 public:
  bool Prepare(const WebRequestInfo& info, WebRequestResult& result) override {
    target_ = ParseUrl(info.url);
    if (!target_) {
      result.error = "Invalid URL '" + info.url + "'.";
      return false;
    }
    if (info.method != "GET" && info.method != "POST" && info.method != "PUT" && info.method != "DELETE") {
      result.error = "Unsupported method '" + info.method + "'.";
      return false;
    }
    if (target_->tls) {
      auto ssl = std::make_unique<httplib::SSLClient>(target_->host, target_->port);
      // A second, non-owning pointer to the same client, for the calls that only SSLClient has; it
      // stays null for plain HTTP.
      tls_ = ssl.get();
      client_ = std::move(ssl);
    } else {
      client_ = std::make_unique<httplib::ClientImpl>(target_->host, target_->port);
    }
    if (tls_ && !VerifyServer(*tls_, target_->host)) {
      result.error = "TLS is not available for '" + target_->host + "'.";
      return false;
    }
    timeout_ =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<double>(info.timeoutSeconds));
    // Connecting (and the TLS handshake) gets at most 10 s, so a destruction never waits long
    // on an address that does not answer.
    client_->set_connection_timeout(std::min(timeout_, std::chrono::microseconds(10'000'000)));
    // These limit each single read or write, not the whole transfer; the deadline in Send covers a
    // server that keeps sending slowly.
    client_->set_read_timeout(timeout_);
    client_->set_write_timeout(timeout_);
    client_->set_keep_alive(false);
    return true;
  }

  void Send(const WebRequestInfo& info, WebRequestResult& result, const std::atomic<bool>& stopping) override {
    // Counted from here, so connecting and the handshake use up part of the same time.
    auto deadline = std::chrono::steady_clock::now() + timeout_;
    bool overLimit = false, timedOut = false;
    httplib::Request req;
    req.method = info.method;
    req.path = target_->path;
    for (auto& [k, v] : info.headers) req.headers.emplace(k, v);
    if (!info.contentType.empty()) req.set_header("Content-Type", info.contentType);
    req.body.assign(info.body.begin(), info.body.end());
    // Runs once the headers are in, before the body. With the default limit of 16 MiB, an
    // announced 16,777,217 bytes is refused without reading any of it, while 16,777,216 passes.
    req.response_handler = [&](const httplib::Response& r) {
      if (r.has_header("Content-Length")) {
        unsigned long long len = 0;
        try {
          len = std::stoull(r.get_header_value("Content-Length"));
        } catch (...) {
          // An unreadable length is treated as unknown; the receiver below still counts the bytes
          // that arrive.
          len = 0;
        }
        if (len > info.maxResponseBytes) {
          overLimit = true;
          return false;
        }
      }
      return true;
    };
    // Called for each piece of the body; returning false aborts the transfer, and the flags tell
    // the code after send() why.
    req.content_receiver = [&](const char* data, size_t n, uint64_t, uint64_t) {
      if (stopping) return false;
      if (std::chrono::steady_clock::now() > deadline) {
        timedOut = true;
        return false;
      }
      // Tested before the insert, so `bytes` does not grow past the limit even when the server
      // announces no length.
      if (result.bytes.size() + n > info.maxResponseBytes) {
        overLimit = true;
        return false;
      }
      result.bytes.insert(result.bytes.end(), data, data + n);
      return true;
    };
    httplib::Response res;
    httplib::Error err = httplib::Error::Success;
    // OpenSSL's error queue belongs to the thread and a worker serves many requests, so an old
    // entry could otherwise be given as this handshake's reason.
    ERR_clear_error();
    bool ok = client_->send(req, res, err);
    // The component is shutting down and Run drops the result, so no error text is built.
    if (stopping) return;
    // A socket time-out can fire slightly before the deadline, hence the 50 ms of slack: a read
    // error 29.97 s into a 30 s request counts as a time-out, one at 5 s does not.
    const bool nearDeadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(50) >= deadline;
    const long verifyResult = tls_ ? tls_->get_openssl_verify_result() : X509_V_OK;
    const std::string& host = target_->host;
    // The library's status is negative until a reply has been read; callers get 0 for that.
    result.httpStatus = res.status > 0 ? res.status : 0;
    // The order of these tests matters. An abort by the handlers also makes send() fail, so the
    // flags must come before the general message, and a certificate failure must be told apart
    // from other handshake errors.
    if (overLimit) {
      result.error = fmt::format("Response is larger than the limit of {} bytes.", info.maxResponseBytes);
    } else if (!ok && tls_ && (err == httplib::Error::SSLServerVerification || verifyResult != X509_V_OK)) {
      result.certificateRejected = true;
      result.error = fmt::format(
          "Certificate of {} rejected: {}.", host,
          verifyResult != X509_V_OK ? X509_verify_cert_error_string(verifyResult) : "it does not name this host");
    } else if (!ok && err == httplib::Error::SSLLoadingCerts) {
      result.certificateRejected = true;
      result.error = fmt::format("Certificate of {} not checked: the trusted certificates could not be loaded.", host);
    } else if (timedOut || (!ok &&
                            (err == httplib::Error::Read || err == httplib::Error::Write ||
                             err == httplib::Error::ConnectionTimeout || err == httplib::Error::SSLConnection) &&
                            nearDeadline)) {
      result.error = fmt::format("Request timed out after {} seconds.", info.timeoutSeconds);
    } else if (!ok && err == httplib::Error::SSLConnection) {
      result.error = fmt::format("TLS handshake with {} failed: {}.", host, OpenSslReason());
    } else if (!ok) {
      result.error = "Request failed: " + httplib::to_string(err) + ".";
    } else if (res.status < 200 || res.status > 299) {
      result.error = fmt::format("HTTP status {}.", res.status);
    } else {
      result.success = true;
    }
  }

  void Stop() override {
    // No client exists before Prepare has made one, or when the address was refused.
    if (client_) client_->stop();
  }

 private:
  std::optional<Target> target_;
  // Owns the connection; for https it holds the SSLClient that tls_ points to.
  std::unique_ptr<httplib::ClientImpl> client_;
  httplib::SSLClient* tls_ = nullptr;
  std::chrono::microseconds timeout_{0};
};

}  // namespace

}  // namespace engine

// C linkage keeps the name unmangled, so HttpExchange::Make can look it up by its plain text. The
// caller owns the new object; Make puts it in a unique_ptr.
extern "C" engine::HttpExchange* VornMakeHttpExchange() { return new engine::HttplibExchange(); }
