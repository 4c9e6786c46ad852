#include "engine/net/WebRequestComponent.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>

#include <fmt/format.h>
#include <httplib.h>

#include "engine/app/EventComponent.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequestFailureEventArgs.h"
#include "engine/net/WebRequestSuccessEventArgs.h"

namespace engine {

struct WebRequestComponent::Task {
  int serialId = 0;
  WebRequestInfo info;  // userData stays on the main thread
  httplib::ClientImpl* client = nullptr;
};

namespace {

// Where a request goes: http or https (scheme in any letter case), host, port and the path with
// its query.
struct Target {
  bool tls = false;
  std::string host;
  int port = 0;
  std::string path;
};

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
  const size_t end = std::min(url.find_first_of("/?#", start), url.size());
  std::string authority = url.substr(start, end - start);
  // Credentials in the address are not sent anywhere.
  if (authority.find('@') != std::string::npos) return std::nullopt;
  std::string portText;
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
    if (portText.size() > 5 || portText.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    t.port = std::stoi(portText);
    if (t.port < 1 || t.port > 65535) return std::nullopt;
  }
  t.path = url.substr(end, url.find('#', end) - end);
  if (t.path.empty() || t.path.front() != '/') t.path = "/" + t.path;
  return t;
}

bool IsIpAddress(const std::string& host) {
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
  if (IsIpAddress(host)) return X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str()) == 1;
  X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
  return X509_VERIFY_PARAM_set1_host(param, host.c_str(), host.size()) == 1;
}

// OpenSSL's reason for the first failure recorded on this thread.
std::string OpenSslReason() {
  unsigned long code = ERR_peek_error();
  ERR_clear_error();
  if (code == 0) return "the handshake did not complete";
  const char* reason = ERR_reason_error_string(code);
  return reason ? reason : fmt::format("OpenSSL error {:#x}", code);
}

int64_t CurrentFrame() {
  Engine* e = Engine::Current();
  return e ? e->time().frameCount : 0;
}

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

std::string Escape(const std::string& s) {
  std::string out;
  for (unsigned char c : s) {
    if (IsUnreserved(c)) {
      out += static_cast<char>(c);
    } else {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  return out;
}

}  // namespace

WebRequestComponent::WebRequestComponent() = default;

WebRequestComponent::~WebRequestComponent() { Shutdown(); }

std::string WebRequestComponent::FormUrlEncode(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string out;
  for (auto& [k, v] : fields) {
    if (!out.empty()) out += '&';
    out += Escape(k);
    out += '=';
    out += Escape(v);
  }
  return out;
}

int WebRequestComponent::AddWebRequest(const std::string& url, std::any userData, Callback onDone) {
  WebRequestInfo info;
  info.url = url;
  info.userData = std::move(userData);
  return AddWebRequest(std::move(info), std::move(onDone));
}

int WebRequestComponent::AddFormPost(const std::string& url,
                                     const std::vector<std::pair<std::string, std::string>>& fields,
                                     std::any userData, Callback onDone) {
  WebRequestInfo info;
  info.url = url;
  info.method = "POST";
  std::string text = FormUrlEncode(fields);
  info.body.assign(text.begin(), text.end());
  info.contentType = "application/x-www-form-urlencoded";
  info.userData = std::move(userData);
  return AddWebRequest(std::move(info), std::move(onDone));
}

int WebRequestComponent::AddWebRequest(WebRequestInfo info, Callback onDone) {
  int serialId = nextSerialId_++;
  if (info.timeoutSeconds <= 0) info.timeoutSeconds = timeout_ > 0 ? timeout_ : 30;
  Pending p;
  p.userData = std::move(info.userData);
  p.url = info.url;
  p.onDone = std::move(onDone);
  p.frame = CurrentFrame();
  pending_.emplace(serialId, std::move(p));

  auto task = std::make_unique<Task>();
  task->serialId = serialId;
  task->info = std::move(info);
  task->info.userData.reset();
  EnsureWorkers();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  cv_.notify_one();
  return serialId;
}

void WebRequestComponent::EnsureWorkers() {
  if (!workers_.empty() || stopping_) return;
  for (int i = 0; i < workerCount_; ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

void WebRequestComponent::WorkerLoop() {
  for (;;) {
    std::unique_ptr<Task> task;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      cv_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
      if (stopping_) return;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    Run(*task);
  }
}

void WebRequestComponent::Run(Task& task) {
  WebRequestResult result;
  result.serialId = task.serialId;
  result.url = task.info.url;
  const WebRequestInfo& info = task.info;
  try {
    std::optional<Target> target = ParseUrl(info.url);
    if (!target) {
      result.error = "Invalid URL '" + info.url + "'.";
    } else if (info.method != "GET" && info.method != "POST" && info.method != "PUT" && info.method != "DELETE") {
      result.error = "Unsupported method '" + info.method + "'.";
    } else {
      std::unique_ptr<httplib::ClientImpl> client;
      httplib::SSLClient* tls = nullptr;
      if (target->tls) {
        auto ssl = std::make_unique<httplib::SSLClient>(target->host, target->port);
        tls = ssl.get();
        client = std::move(ssl);
      } else {
        client = std::make_unique<httplib::ClientImpl>(target->host, target->port);
      }
      if (tls && !VerifyServer(*tls, target->host)) {
        result.error = "TLS is not available for '" + target->host + "'.";
        Finish(std::move(result));
        return;
      }
      auto timeout = std::chrono::duration<double>(info.timeoutSeconds);
      auto usTimeout = std::chrono::duration_cast<std::chrono::microseconds>(timeout);
      // Connecting (and the TLS handshake) gets at most 10 s, so a destruction never waits long
      // on an address that does not answer.
      client->set_connection_timeout(std::min(usTimeout, std::chrono::microseconds(10'000'000)));
      client->set_read_timeout(usTimeout);
      client->set_write_timeout(usTimeout);
      client->set_keep_alive(false);
      {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return;
        task.client = client.get();
        running_.push_back(&task);
      }
      auto deadline = std::chrono::steady_clock::now() + usTimeout;
      bool overLimit = false, timedOut = false;
      httplib::Request req;
      req.method = info.method;
      req.path = target->path;
      for (auto& [k, v] : info.headers) req.headers.emplace(k, v);
      if (!info.contentType.empty()) req.set_header("Content-Type", info.contentType);
      req.body.assign(info.body.begin(), info.body.end());
      req.response_handler = [&](const httplib::Response& r) {
        if (r.has_header("Content-Length")) {
          unsigned long long len = 0;
          try {
            len = std::stoull(r.get_header_value("Content-Length"));
          } catch (...) {
            len = 0;
          }
          if (len > info.maxResponseBytes) {
            overLimit = true;
            return false;
          }
        }
        return true;
      };
      req.content_receiver = [&](const char* data, size_t n, uint64_t, uint64_t) {
        if (stopping_) return false;
        if (std::chrono::steady_clock::now() > deadline) {
          timedOut = true;
          return false;
        }
        if (result.bytes.size() + n > info.maxResponseBytes) {
          overLimit = true;
          return false;
        }
        result.bytes.insert(result.bytes.end(), data, data + n);
        return true;
      };
      httplib::Response res;
      httplib::Error err = httplib::Error::Success;
      ERR_clear_error();
      bool ok = client->send(req, res, err);
      {
        std::lock_guard<std::mutex> lock(mutex_);
        task.client = nullptr;
        std::erase(running_, &task);
        if (stopping_) return;
      }
      const bool nearDeadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(50) >= deadline;
      const long verifyResult = tls ? tls->get_openssl_verify_result() : X509_V_OK;
      result.httpStatus = res.status > 0 ? res.status : 0;
      if (overLimit) {
        result.error = fmt::format("Response is larger than the limit of {} bytes.", info.maxResponseBytes);
      } else if (!ok && tls && (err == httplib::Error::SSLServerVerification || verifyResult != X509_V_OK)) {
        result.certificateRejected = true;
        result.error = fmt::format("Certificate of {} rejected: {}.", target->host,
                                   verifyResult != X509_V_OK ? X509_verify_cert_error_string(verifyResult)
                                                             : "it does not name this host");
      } else if (!ok && err == httplib::Error::SSLLoadingCerts) {
        result.certificateRejected = true;
        result.error = fmt::format("Certificate of {} not checked: the trusted certificates could not be loaded.",
                                   target->host);
      } else if (timedOut || (!ok && (err == httplib::Error::Read || err == httplib::Error::Write ||
                                      err == httplib::Error::ConnectionTimeout ||
                                      err == httplib::Error::SSLConnection) &&
                              nearDeadline)) {
        result.error = fmt::format("Request timed out after {} seconds.", info.timeoutSeconds);
      } else if (!ok && err == httplib::Error::SSLConnection) {
        result.error = fmt::format("TLS handshake with {} failed: {}.", target->host, OpenSslReason());
      } else if (!ok) {
        result.error = "Request failed: " + httplib::to_string(err) + ".";
      } else if (res.status < 200 || res.status > 299) {
        result.error = fmt::format("HTTP status {}.", res.status);
      } else {
        result.success = true;
      }
    }
  } catch (const std::exception& ex) {
    result.error = std::string("Request failed: ") + ex.what();
  } catch (...) {
    result.error = "Request failed.";
  }
  Finish(std::move(result));
}

void WebRequestComponent::Finish(WebRequestResult result) {
  if (!result.success) result.bytes.clear();
  std::lock_guard<std::mutex> lock(mutex_);
  if (!stopping_) finished_.push_back(std::move(result));
}

void WebRequestComponent::DeliverFinished() {
  std::vector<WebRequestResult> batch;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    batch.swap(finished_);
  }
  int64_t frame = CurrentFrame();
  std::vector<WebRequestResult> later;
  for (auto& r : batch) {
    auto it = pending_.find(r.serialId);
    if (it == pending_.end()) continue;
    // Never in the frame the request was made in.
    if (it->second.frame == frame && Engine::Current()) {
      later.push_back(std::move(r));
      continue;
    }
    Pending p = std::move(it->second);
    pending_.erase(it);
    r.userData = p.userData;
    if (p.onDone) {
      try {
        p.onDone(r);
      } catch (const std::exception& ex) {
        Log::Error(std::string("Web request callback failed: ") + ex.what());
      } catch (...) {
        Log::Error("Web request callback failed.");
      }
    }
    if (r.success) {
      FireEvent(WebRequestSuccessEventArgs::Create(r.serialId, r.url, std::move(p.userData), r.httpStatus,
                                                   std::move(r.bytes)));
    } else {
      const std::string line = "Web request '" + r.url + "' failed: " + r.error;
      if (r.certificateRejected) {
        Log::Error(line);
      } else {
        Log::Warning(line);
      }
      FireEvent(WebRequestFailureEventArgs::Create(r.serialId, r.url, r.error, std::move(p.userData), r.httpStatus));
    }
  }
  if (!later.empty()) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& r : later) finished_.push_back(std::move(r));
  }
}

void WebRequestComponent::Shutdown() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    for (Task* t : running_)
      if (t->client) t->client->stop();
    tasks_.clear();
    finished_.clear();
  }
  cv_.notify_all();
  for (auto& w : workers_)
    if (w.joinable()) w.join();
  workers_.clear();
  pending_.clear();
}

void WebRequestComponent::Update() { DeliverFinished(); }

void WebRequestComponent::OnDestroy() { Shutdown(); }

}  // namespace engine
