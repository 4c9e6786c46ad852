#pragma once
// One HTTP or HTTPS exchange of the web-request component, done on a worker thread by the HTTP
// module (engine/net/loadable, built as a shared module of its own): the HTTP and TLS libraries
// are loaded with the first request, so a run that sends none does not load them at start-up.
#include <atomic>
#include <memory>
#include <string>

#include "engine/net/WebRequestInfo.h"
#include "engine/net/WebRequestResult.h"

namespace engine {

class HttpExchange {
 public:
  virtual ~HttpExchange() = default;
  // Checks the request and makes its connection; false with `result.error` when it cannot go.
  virtual bool Prepare(const WebRequestInfo& info, WebRequestResult& result) = 0;
  // Sends it and reads the reply into `result` (status, bytes, success or the error); gives up
  // when `stopping` turns true.
  virtual void Send(const WebRequestInfo& info, WebRequestResult& result, const std::atomic<bool>& stopping) = 0;
  // Ends a Send in progress; called from another thread.
  virtual void Stop() = 0;

  // A new exchange of the module (loaded on first use), or nullptr with the reason.
  static std::unique_ptr<HttpExchange> Make(std::string& error);
};

}  // namespace engine

// The module's one entry point.
extern "C" engine::HttpExchange* VornMakeHttpExchange();
