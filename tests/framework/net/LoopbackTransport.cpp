#include "LoopbackTransport.h"

#include <httplib.h>

#include <chrono>
#include <regex>

namespace Vorn::test {

LoopbackTransport::~LoopbackTransport() {
  for (auto& t : threads_) t.join();
}

int LoopbackTransport::Send(CommandTransportRequest request, Callback onDone) {
  const int id = next_++;
  {
    std::lock_guard lock(mutex_);
    ++running_;
  }
  threads_.emplace_back([this, id, request = std::move(request), onDone = std::move(onDone)] {
    CommandTransportResult r;
    r.serialId = id;
    r.userData = request.userData;
    std::smatch m;
    static const std::regex kUrl(R"(^(http://[^/]+)(/.*)$)");
    if (!std::regex_match(request.url, m, kUrl)) {
      r.error = "bad url";
    } else {
      httplib::Client client(m[1].str());
      client.set_connection_timeout(5);
      client.set_read_timeout(20);
      httplib::Headers headers;
      for (const auto& [k, v] : request.headers) headers.emplace(k, v);
      httplib::Result res =
          request.method == "POST"
              ? client.Post(m[2].str(), headers, reinterpret_cast<const char*>(request.body.data()), request.body.size(),
                            request.contentType)
              : client.Get(m[2].str(), headers);
      if (!res) {
        r.error = httplib::to_string(res.error());
      } else {
        r.httpStatus = res->status;
        if (res->status / 100 == 2) {
          r.success = true;
          r.bytes.assign(res->body.begin(), res->body.end());
        } else {
          r.error = "HTTP " + std::to_string(res->status);
        }
      }
    }
    std::lock_guard lock(mutex_);
    done_.emplace_back(onDone, std::move(r));
    --running_;
    cv_.notify_all();
  });
  return id;
}

int LoopbackTransport::Deliver(int waitMs) {
  std::vector<std::pair<Callback, CommandTransportResult>> ready;
  {
    std::unique_lock lock(mutex_);
    if (done_.empty() && waitMs > 0 && running_ > 0) {
      cv_.wait_for(lock, std::chrono::milliseconds(waitMs), [&] { return !done_.empty(); });
    }
    ready.swap(done_);
  }
  for (auto& [cb, r] : ready) {
    if (cb) cb(r);
  }
  return static_cast<int>(ready.size());
}

int LoopbackTransport::InFlight() {
  std::lock_guard lock(mutex_);
  return running_ + static_cast<int>(done_.size());
}

}  // namespace Vorn::test
